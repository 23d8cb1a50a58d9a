// TEtablissement: the main establishment's name and an establishment's national number, on the planning base in
// use. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

class TEtablissement {
 public:
  TEtablissement() = delete;
  // The Nom of the row the base designates as main, else the establishment table's default name.
  static std::string StrNomEtablissementPrincipal();
  // The row's NumeroRNE; empty when the row does not exist.
  static std::string StrNumeroRNE(uint32_t ANumeroEtablissement);
};

}  // namespace korvo
