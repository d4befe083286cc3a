#include "app/language.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

constexpr const char* kLocaleVariable = "LC_ALL";

// Qt 6 asks for the file dialog's type names ("Folder", "Drive", ...) under the icon provider's
// name, while its Chinese catalogue still holds them under the file dialog's.
class MovedQtTexts : public QTranslator {
public:
    MovedQtTexts(const QTranslator& qtTexts, QObject* parent) : QTranslator(parent), qtTexts_(qtTexts) {}
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        return qtTexts_.translate("QFileDialog", source, disambiguation, n);
    }
    bool isEmpty() const override { return false; }

private:
    const QTranslator& qtTexts_;
};

} // namespace

void takeChineseAsSystemLocale() {
    const bool wasSet = qEnvironmentVariableIsSet(kLocaleVariable);
    const QByteArray machine = qgetenv(kLocaleVariable);
    qputenv(kLocaleVariable, "zh_CN.UTF-8");
    (void)QLocale::system(); // read now, and kept for the whole run
    if (wasSet)
        qputenv(kLocaleVariable, machine);
    else
        qunsetenv(kLocaleVariable);
}

void useChineseLanguage(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* qtTexts = new QTranslator(&app);
    if (!qtTexts->load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexts;
        return;
    }
    QCoreApplication::installTranslator(qtTexts);
    QCoreApplication::installTranslator(new MovedQtTexts(*qtTexts, qtTexts));
}
