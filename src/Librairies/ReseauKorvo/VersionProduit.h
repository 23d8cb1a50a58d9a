// The product's name and version: what a server presents and every client identifies itself with, and the rule by
// which a server accepts a client's version at identification.
#pragma once

#include "serialisation/ChainesCourtes.h"

namespace korvo {

inline constexpr const char* kNomProduit = "ZEKORA";
// This product at 11.0.5.0.
TypeNetVersion VersionProduit();
// Whether a client of version `client` may identify itself to a server of version `serveur`: the same first three
// numbers and, when the server names its product, the same product (any case). The build number is not compared.
bool VersionClientAcceptee(const TypeNetVersion& client, const TypeNetVersion& serveur);

}  // namespace korvo
