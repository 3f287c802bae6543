#include "testmain.h"

#include "core/zelexception.h"

class TestZELException : public QObject
{
    Q_OBJECT

private slots:
    void codeGivesTableText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const char *texts[] = {
            "No error.",
            "General error.",
            "Disk is full.",
            "The filename contains characters that are not allowed on all platforms and cannot be copied.",
            "File already exists.",
            "It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash "
            "drive file system or the drive is full.",
            "General error.", // 6 has no entry
            "Unable to copy the file.",
            "The item was not found.",
            "Destination directory does not exist.",
            "Invalid pointer.",
            "Vault is write protected.",
            "Wrong key.",
            "Item is locked by another thread.",
            "Cannot write data to disk.",
            "Cannot read data from disk.",
            "Action cancelled.",
            "Vault not found.",
            "Encryption error.",
            "Access denied.",
            "File not found.",
        };
        for (int code = 0; code <= 20; ++code)
            QTest::newRow(qPrintable(QString::number(code))) << code << QString::fromUtf8(texts[code]);
        QTest::newRow("99") << 99 << QStringLiteral("General error.");
        QTest::newRow("-1") << -1 << QStringLiteral("General error.");
    }
    void codeGivesTableText()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        ZELException e(code);
        QCOMPARE(e.getErrorCode(), code);
        QCOMPARE(QString::fromUtf8(e.what()), text);
    }

    void freeTextIsCodeOneAndKeepsNonAscii()
    {
        const QString text = QStringLiteral("Fichier «répertoire» — ünïcode ✓");
        ZELException e(text);
        QCOMPARE(e.getErrorCode(), 1);
        QCOMPARE(QString::fromUtf8(e.what()), text);
        QCOMPARE(QByteArray(e.what()), text.toUtf8());
    }

    void rethrownCopyKeepsCodeAndText()
    {
        try
        {
            try
            {
                throw ZELException(13);
            }
            catch (const ZELException &e)
            {
                ZELException copy(e);
                throw copy;
            }
        }
        catch (const std::exception &e)
        {
            QCOMPARE(QByteArray(e.what()), QByteArray("Item is locked by another thread."));
            const auto *z = dynamic_cast<const ZELException *>(&e);
            QVERIFY(z);
            QCOMPARE(z->getErrorCode(), 13);
        }
    }
};

BRELWICK_TEST_MAIN(TestZELException)
#include "tst_zelexception.moc"
