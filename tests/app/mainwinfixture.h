// A main window over a temporary catalogue, a temporary registry and scripted dialogs.
#pragma once

#include "app/mainwin.h"
#include "platform/clipboard.h"
#include "platform/recordingshell.h"
#include "platform/registrystore.h"
#include "platform/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

struct TWindowFixture {
    QTemporaryDir tmp;
    QString catalogue; // with a final "/"
    std::unique_ptr<TRegistryStore> store;
    TScriptedDialogs dialogs;
    TRecordingShell shell;
    TMemoryClipboard clipboard;

    TWindowFixture() {
        catalogue = tmp.filePath(QStringLiteral("cat")) + u'/';
        QDir().mkpath(catalogue);
        store = std::make_unique<TRegistryStore>(tmp.filePath(QStringLiteral("reg")));
    }

    // A window whose default catalogue (no stored Directory) is the temporary one.
    std::unique_ptr<TmainFrm> make(const QStringList& args = {}) {
        return std::make_unique<TmainFrm>(
            TMainServices{dialogs, *store, shell, clipboard, args, catalogue});
    }
    // Shows the window and lets its first-show steps run (they wait for its first drawing).
    static void show(TmainFrm& w) {
        w.show();
        QTRY_VERIFY(w.FirstShowDone());
    }

    // Lets the layouts take in a change of the content now. Each level's request to lay out
    // is posted by the level below it once that one is laid out, so the posted requests are
    // sent round after round until a round delivers none.
    static void settleLayouts() {
        struct TLayoutRequests : QObject {
            int delivered = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                delivered += e->type() == QEvent::LayoutRequest;
                return false;
            }
        } requests;
        qApp->installEventFilter(&requests);
        do {
            requests.delivered = 0;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        } while (requests.delivered > 0);
        qApp->removeEventFilter(&requests);
    }

    QString path(const QString& name) const { return catalogue + name; }

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readFile(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A version 1.1 book with the given author and title.
    void writeBook(const QString& listedName, const QString& author, const QString& title) const {
        writeFile(listedName + QStringLiteral(".book"),
                  QByteArray("\xEF\xBB\xBF[File information]\r\nProgram version=1.2.0.0\r\n\r\n"
                             "[Cataloguing]\r\nAuthor=") +
                      author.toUtf8() + "\r\nTitle=" + title.toUtf8() + "\r\n\r\n");
    }
    // Selects the book by its listed name as the user's click does.
    static void select(TmainFrm& w, const QString& listedName) {
        for (int i = 0; i < w.lbBooks->count(); ++i)
            if (w.lbBooks->item(i)->text() == listedName) {
                w.lbBooks->setCurrentRow(i); // the list's selection handler opens it
                return;
            }
        QFAIL("book not listed");
    }
    QStringList errors() const { return dialogs.Errors(); }
};
