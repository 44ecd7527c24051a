// Zodiara: one copy at a time, the update reminder, the main window and, once that has
// closed, the exit screen from which the program ends.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>
#include <string_view>

#include "dialogs.h"
#include "startup.h"
#include "version.h"

namespace {

void DescribeCommandLine(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Zodiara: the essential dignities of the Sun, the Moon and Mercury to Pluto in a birth chart.\n"
        "\n"
        "Without a file, Zodiara opens with an empty form. \"zodiara FILE.zdr\" opens the reading\n"
        "saved in FILE.zdr, as \"Open Previously Saved Reading\" does."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE.zdr"), QStringLiteral("A reading file saved by Zodiara."),
                                 QStringLiteral("[FILE.zdr]"));
}

// --help and --version answer without a display, so they are looked for before the window
// system is started.
bool AsksForHelpOrVersion(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        for (const std::string_view option : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (arg == option) return true;
    }
    return false;
}

// The text on standard output: 0, or 1 with a message when it could not be written.
int WriteToStandardOutput(const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const auto size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0) {
        std::fputs("zodiara: standard output could not be written\n", stderr);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (AsksForHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(ZODIARA_VERSION));
        QCommandLineParser parser;
        DescribeCommandLine(parser);
        // The help and the version are written here, so that a failed write (a full disk, a
        // closed pipe) ends the program with status 1; anything else as the parser has it.
        if (parser.parse(app.arguments())) {
            if (parser.isSet(QStringLiteral("version")))
                return WriteToStandardOutput(QCoreApplication::applicationName() + QLatin1Char(' ') +
                                             QCoreApplication::applicationVersion() + QLatin1Char('\n'));
            if (parser.isSet(QStringLiteral("help")) && !app.arguments().contains(QStringLiteral("--help-all")))
                return WriteToStandardOutput(parser.helpText());
        }
        parser.process(app);  // prints the help or the version and ends the program
        return 0;
    }

    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZODIARA_VERSION));
    QCommandLineParser parser;
    DescribeCommandLine(parser);
    parser.process(app);  // an unknown option ends the program with a message
    if (parser.positionalArguments().size() > 1) {
        std::fputs("zodiara: give at most one reading file\n", stderr);
        return 1;
    }
    const QStringList files = parser.positionalArguments();
    const QString readingFile = files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath();
    zodiara::ui::SystemDialogs dialogs;
    return zodiara::ui::RunZodiara(app, dialogs, readingFile);
}
