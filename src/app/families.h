#pragma once

class FamilyRegistry;

// Registers every chart family and page that is built; each registers itself from its own folder.
void plugChartFamilies(FamilyRegistry& registry);
