// SPDX-License-Identifier: MIT
// declared-texts: writes the texts of the main window's declared content as a Qt Linguist file,
// each with its component's path as the context and its property as the comment, exactly as the
// reader asks the catalogue for them (it reads the real description with the real reader).
// tools/update_translations.py merges the file with lupdate's into translations/*.ts. The texts'
// location is the description's absolute path in the source tree (DESCRIPTION_SOURCE), as lupdate
// writes the code's, so that the merge writes it relative to each catalogue.
#include "app/mainform.h"
#include "app/programstart.h"
#include "toolkit/input/jpeg.h"
#include "toolkit/platform/translation.h"

#include <QApplication>
#include <QFile>
#include <QXmlStreamWriter>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.ts\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tk::registerJpegSupport();
    QApplication application(argc, argv);
    app::registerClasses();

    struct Message
    {
        QString source, property;
    };
    std::vector<QString> contexts;
    std::map<QString, std::vector<Message>> messages;
    tk::setDeclaredTextObserver([&](const QString &context, const QString &property, const QString &source) {
        auto &list = messages[context];
        if (list.empty())
            contexts.push_back(context);
        for (const Message &m : list)
            if (m.source == source && m.property == property)
                return;
        list.push_back({source, property});
    });
    std::unique_ptr<TMainForm> form(TMainForm::Create());
    tk::setDeclaredTextObserver(nullptr);

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    for (const QString &context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context);
        for (const Message &m : messages[context]) {
            xml.writeStartElement(QStringLiteral("message"));
            xml.writeEmptyElement(QStringLiteral("location"));
            xml.writeAttribute(QStringLiteral("filename"), QStringLiteral(DESCRIPTION_SOURCE));
            xml.writeTextElement(QStringLiteral("source"), m.source);
            xml.writeTextElement(QStringLiteral("comment"), m.property);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return 0;
}
