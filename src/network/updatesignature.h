#pragma once

#include <QByteArray>
#include <QString>

// The check that makes a downloaded package trustworthy before any of it is unpacked or run: a detached
// ECDSA P-256 / SHA-256 signature (DER, as "openssl dgst -sha256 -sign" writes it) over the whole file,
// verified against the release public key compiled into the program. The key is never read from the
// settings, the drive or the environment, so whoever can write the drive cannot swap it.
class UpdateSignature
{
public:
    UpdateSignature() = delete;

    // True only when the signature is a valid signature of the file's bytes by the trusted key. Every
    // failure (no key, unreadable file, malformed or wrong signature) is false, with the reason in *error.
    static bool verifyFile(const QString &path, const QByteArray &derSignature, QString *error = nullptr);

    // What stands in for the platform's code-signature check of an unpacked bundle: the package it came
    // from has passed verifyFile, so the bundle only has to be there, as a real folder (not a link).
    // 0 when it is; 1 when it is missing or not a folder.
    static int VerifyEmbeddedSignature(const QString &bundlePath);

    // The PEM of the trusted public key: the release key built in, or the one tests set.
    static QByteArray trustedKeyPem();

    // Test programs only: trusts this public key (PEM) in place of the release key; an empty array
    // restores the release key. Nothing in the program calls it.
    static void setTrustedKeyForTests(const QByteArray &pem);
};
