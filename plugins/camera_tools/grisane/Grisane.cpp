/*
 * Passes the resource prefix to the grayscale tool base, nothing more.
 */
#include "Grisane.h"

Grisane::Grisane() : TaGrayscaleToolPlugin(QStringLiteral(":/grisane/"))
{
}

Grisane::~Grisane() = default;
