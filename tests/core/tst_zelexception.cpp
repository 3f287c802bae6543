/*
 * Checks how ZELException turns a number into a message, which numbers stand behind the
 * ZELErrorCode names, and what survives free text, copying and rethrowing. The slots with a
 * matching _data function are table-driven: Qt Test fills the table first, then runs the slot once
 * per row, and QFETCH picks the columns by name. Expected texts and numbers are written out here
 * instead of being read from the class, so a changed message or number makes its own row fail.
 */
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
        // The position in this array is the code, so entries must stay in order without gaps. The
        // two adjacent literals of entry 5 join into one string, which leaves 21 entries for codes
        // 0 to 20.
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
        // The bound is the last index of texts: a larger one would read past the array, and a new
        // entry goes untested until it is raised.
        for (int code = 0; code <= 20; ++code)
            QTest::newRow(qPrintable(QString::number(code))) << code << QString::fromUtf8(texts[code]);
        // Numbers outside the table on either side get the general text, yet getErrorCode() must
        // still return the number passed in, here 99 or -1.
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

    // The names are the message table's numbering: workers report them as numbers and callers compare
    // them, so a renumbered name would pair a result with another code's text.
    void namesKeepTheirValues_data()
    {
        QTest::addColumn<int>("name");
        QTest::addColumn<int>("value");
        // Each row holds a label, the enumerator and its literal number. The values jump from 5 to
        // 7 because 6 has no name.
        const QList<QPair<const char *, QPair<int, int>>> table = {
            {"NoError", {ZELErrorCode::NoError, 0}},
            {"GeneralError", {ZELErrorCode::GeneralError, 1}},
            {"DiskFull", {ZELErrorCode::DiskFull, 2}},
            {"InvalidFileName", {ZELErrorCode::InvalidFileName, 3}},
            {"FileExists", {ZELErrorCode::FileExists, 4}},
            {"CannotEncrypt", {ZELErrorCode::CannotEncrypt, 5}},
            {"CannotCopy", {ZELErrorCode::CannotCopy, 7}},
            {"ItemNotFound", {ZELErrorCode::ItemNotFound, 8}},
            {"DestinationNotFound", {ZELErrorCode::DestinationNotFound, 9}},
            {"InvalidPointer", {ZELErrorCode::InvalidPointer, 10}},
            {"WriteProtected", {ZELErrorCode::WriteProtected, 11}},
            {"WrongKey", {ZELErrorCode::WrongKey, 12}},
            {"ItemLocked", {ZELErrorCode::ItemLocked, 13}},
            {"WriteError", {ZELErrorCode::WriteError, 14}},
            {"ReadError", {ZELErrorCode::ReadError, 15}},
            {"ActionCancelled", {ZELErrorCode::ActionCancelled, 16}},
            {"VaultNotFound", {ZELErrorCode::VaultNotFound, 17}},
            {"EncryptionError", {ZELErrorCode::EncryptionError, 18}},
            {"AccessDenied", {ZELErrorCode::AccessDenied, 19}},
            {"FileNotFound", {ZELErrorCode::FileNotFound, 20}},
        };
        for (const auto &row : table)
            QTest::newRow(row.first) << row.second.first << row.second.second;
    }
    void namesKeepTheirValues()
    {
        QFETCH(int, name);
        QFETCH(int, value);
        QCOMPARE(name, value);
    }

    void freeTextIsCodeOneAndKeepsNonAscii()
    {
        const QString text = QStringLiteral("Fichier «répertoire» — ünïcode ✓");
        ZELException e(text);
        QCOMPARE(e.getErrorCode(), int(ZELErrorCode::GeneralError));
        QCOMPARE(QString::fromUtf8(e.what()), text);
        // Comparing raw bytes as well means what() must hold exactly the UTF-8 form of the text.
        QCOMPARE(QByteArray(e.what()), text.toUtf8());
    }

    void rethrownCopyKeepsCodeAndText()
    {
        try
        {
            try
            {
                throw ZELException(ZELErrorCode::ItemLocked);
            }
            catch (const ZELException &e)
            {
                // The original exception is destroyed once the inner handler is left, so the copy
                // needs a code and text that outlive it.
                ZELException copy(e);
                throw copy;
            }
        }
        catch (const std::exception &e)
        {
            QCOMPARE(QByteArray(e.what()), QByteArray("Item is locked by another thread."));
            // The cast gives null if the thrown object had been cut down to its base class.
            const auto *z = dynamic_cast<const ZELException *>(&e);
            QVERIFY(z);
            QCOMPARE(z->getErrorCode(), int(ZELErrorCode::ItemLocked));
        }
    }
};

BRELWICK_TEST_MAIN(TestZELException)
#include "tst_zelexception.moc"
