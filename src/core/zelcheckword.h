#pragma once

#include <QtGlobal>

// The word that marks an encrypted metadata stream and a backup header. Its plain copy says what kind of
// file it is; its encrypted copy proves the key. Files already written depend on this value: never change it.
constexpr quint32 ZELCheckWord = 0x7E1A5C93u;
