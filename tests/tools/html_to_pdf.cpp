#include <QGuiApplication>
#include <QTextDocument>

#include <iostream>

#include "host/database/module_files.h"
#include "host/desktop/printing.h"
#include "host/values/error.h"

// Puts the HTML of a print on paper as the program would, for whoever wants to look at a layout.
int main(int argc, char* argv[]) {
    using namespace velonte;
    if (argc != 3) {
        std::cerr << "usage: html-to-pdf IN.html OUT.pdf\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        const std::string html = ReadTextFile(argv[1]);
        QTextDocument document;
        document.setHtml(QString::fromStdString(html));
        WritePdf({.title = document.metaInformation(QTextDocument::DocumentTitle).toStdString(),
                  .landscape = html.find(LandscapeMark) != html.npos,
                  .html = html},
                 argv[2]);
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
