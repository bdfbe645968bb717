// The real Qt dialogs of the dialogs service, driven while they are up: where they start,
// what their name box holds, and what a link clicked in a task dialog raises.
#include "platform/exceptions.h"
#include "platform/filenames.h"
#include "platform/qt/qtdialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Runs `inside` on the modal dialog of type D as soon as it is up; `inside` closes it.
template <class D> void whenModal(std::function<void(D*)> inside) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, inside] {
        if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            inside(d);
        }
    });
    timer->start();
}

// Waits, with the events running, until the condition holds or five seconds have passed.
bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 500 && !condition(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return condition();
}

QPushButton* acceptButton(QFileDialog* d) {
    for (QAbstractButton* b : d->findChild<QDialogButtonBox*>()->buttons())
        if (d->findChild<QDialogButtonBox*>()->buttonRole(b) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton*>(b);
    return nullptr;
}

// What a label shows: its text, or the text that its markup renders.
QString shownText(const QLabel* label) {
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument doc;
    doc.setHtml(label->text());
    return doc.toPlainText();
}

// What every label of the modal dialog of type D shows, as soon as it is up; then closes it.
template <class D> void recordShownTexts(QStringList& shown) {
    whenModal<D>([&shown](D* d) {
        for (const QLabel* label : d->template findChildren<QLabel*>())
            shown.append(shownText(label));
        d->reject();
    });
}

struct QtDialogs : ::testing::Test {
    QTemporaryDir tmp;
    QString folder; // with its final delimiter, as the programs hand folders over
    TQtDialogs dialogs;
    void SetUp() override {
        folder = tmp.filePath(QStringLiteral("cat")) + u'/';
        ASSERT_TRUE(QDir().mkpath(folder));
    }
};

} // namespace

TFolderDialogSpec folderSpec(const QString& initialDir) {
    TFolderDialogSpec spec;
    spec.title = QStringLiteral("Select Directory");
    spec.okButtonLabel = QStringLiteral("Select");
    spec.initialDir = initialDir;
    return spec;
}

QPushButton* okButton(QDialog* d) {
    return d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// Opened on a folder, the folder dialog can take it at once: its name box names that folder,
// not a folder inside it.
TEST_F(QtDialogs, FolderDialogTakesItsPresetFolderAtOnce) {
    QString nameBox = QStringLiteral("(not shown)"), okText;
    bool selectable = false;
    whenModal<QDialog>([&](QDialog* d) {
        nameBox = d->findChild<QLineEdit*>(QStringLiteral("folderEdit"))->text();
        okText = okButton(d)->text();
        selectable = waitFor([&] { return okButton(d)->isEnabled(); });
        okButton(d)->click();
        if (d->isVisible())
            d->reject();
    });
    const QString chosen = dialogs.SelectFolder(folderSpec(folder));
    EXPECT_EQ(nameBox, folder);
    EXPECT_EQ(okText, QStringLiteral("Select"));
    EXPECT_TRUE(selectable);
    EXPECT_EQ(QDir(chosen).canonicalPath(), QDir(folder).canonicalPath());
}

// A folder whose name is not UTF-8 is listed by its shown name and chosen by its bytes.
TEST_F(QtDialogs, FolderDialogListsAndReturnsFoldersNotUtf8) {
    const QByteArray native = folder.toUtf8() + "caf\xE9";
    ASSERT_EQ(::mkdir(native.constData(), 0755), 0);
    ASSERT_TRUE(QDir().mkdir(folder + QStringLiteral("plain")));
    QStringList listed;
    whenModal<QDialog>([&](QDialog* d) {
        auto* list = d->findChild<QListWidget*>(QStringLiteral("folderList"));
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        if (const QList<QListWidgetItem*> found =
                list->findItems(QStringLiteral("caf\u00E9"), Qt::MatchExactly);
            !found.isEmpty())
            found.first()->setSelected(true);
        okButton(d)->click();
        if (d->isVisible())
            d->reject();
    });
    const QString chosen = dialogs.SelectFolder(folderSpec(folder));
    EXPECT_EQ(listed, (QStringList{QStringLiteral("caf\u00E9"), QStringLiteral("plain")}));
    EXPECT_EQ(NativeFileName(chosen), native);
}

// A save dialog whose preset name is a folder starts in that folder with an empty name box:
// Save at once saves nothing, least of all a file named like the folder inside it.
TEST_F(QtDialogs, SaveDialogPresetWithAFolderOnlyOpensIt) {
    QString nameBox = QStringLiteral("(not shown)");
    QString shownFolder;
    bool staysUp = false;
    whenModal<QFileDialog>([&](QFileDialog* d) {
        nameBox = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        shownFolder = d->directory().canonicalPath();
        acceptButton(d)->click(); // Save at once
        staysUp = d->isVisible();
        d->reject();
    });
    TFileDialogSpec spec;
    spec.title = QStringLiteral("Save Report to File");
    spec.filter = QStringLiteral("Text file (*.txt)|*.txt");
    spec.initialDir = folder;
    spec.fileName = folder;
    spec.overwritePrompt = true;
    EXPECT_EQ(dialogs.SaveFile(spec).toStdString(), "");
    EXPECT_EQ(nameBox.toStdString(), "");
    EXPECT_EQ(shownFolder, QDir(folder).canonicalPath());
    EXPECT_TRUE(staysUp);
}

// What a link clicked in a task dialog raises goes to the error box; the dialog stays up.
TEST_F(QtDialogs, TaskDialogLinkErrorsReachTheErrorBox) {
    QString errorText;
    bool dialogStaysUp = false;
    whenModal<QDialog>([&](QDialog* d) {
        whenModal<QMessageBox>([&](QMessageBox* box) {
            errorText = box->text();
            box->accept();
        });
        for (QLabel* label : d->findChildren<QLabel*>())
            if (label->text().contains(QLatin1String("<a ")))
                emit label->linkActivated(QStringLiteral("https://a.example/"));
        dialogStaysUp = d->isVisible();
        d->reject();
    });
    TTaskDialogSpec spec;
    spec.caption = QStringLiteral("About");
    spec.text = QStringLiteral("See <a href=\"https://a.example/\">the site</a>.");
    spec.enableHyperlinks = true;
    spec.onHyperlinkClicked = [](const QString&) {
        throw Exception(QStringLiteral("The link went nowhere."));
    };
    dialogs.TaskDialog(spec);
    EXPECT_EQ(errorText.toStdString(), "The link went nowhere.");
    EXPECT_TRUE(dialogStaysUp);
}

// A name in a box shows as the name, whichever part of the box it stands in: no part of it is
// taken for markup.
TEST_F(QtDialogs, NamesShowAsTheyAre) {
    const QString name = QStringLiteral("<b>Vol</b> 1 & <a href=\"x\">2</a> &amp;");
    const auto expectShown = [&](const QStringList& shown, const QString& text) {
        EXPECT_TRUE(shown.contains(text)) << shown.join(u'|').toStdString();
    };

    TTaskDialogSpec spec;
    spec.caption = QStringLiteral("Tarvisco Folianto");
    spec.title = name;
    spec.text = name;
    spec.expandedText = name;
    spec.footerText = name;
    QStringList shown;
    recordShownTexts<QDialog>(shown);
    dialogs.TaskDialog(spec);
    ASSERT_EQ(shown.count(name), 4) << shown.join(u'|').toStdString();

    for (const bool error : {false, true}) {
        QStringList boxShown;
        recordShownTexts<QMessageBox>(boxShown);
        const QString text = QStringLiteral("The file ") + name + QStringLiteral(" was not found.");
        if (error)
            dialogs.ShowError(QStringLiteral("Tarvisco Folianto"), text);
        else
            dialogs.MessageBox(QStringLiteral("Tarvisco Folianto"), text, TMsgIcon::Error,
                               TMsgButtons::Ok);
        expectShown(boxShown, text);
    }
}
