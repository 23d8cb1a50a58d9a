// TNomCopie: the names proposed, one attempt after another, for the copy of a named row ("Nom - Copie", then
// "Nom - Copie  (2)"…, or "Nom (1)", "Nom (2)"… with numbers only), each cut to a maximal length by shortening the
// name copied, never the suffix. Lengths count UTF-16 units. Any thread (a value).
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

class TNomCopie {
 public:
  TNomCopie() = default;
  TNomCopie(std::string nomOrigine, std::string nomRepertoire, std::string nomExtension, int32_t tailleMaxi,
            int32_t nombreMaxEssai, bool uniquementNumero) {
    Init(std::move(nomOrigine), std::move(nomRepertoire), std::move(nomExtension), tailleMaxi, nombreMaxEssai,
         uniquementNumero);
  }
  // The folder and the extension are kept, not used to build the names.
  void Init(std::string nomOrigine, std::string nomRepertoire, std::string nomExtension, int32_t tailleMaxi,
            int32_t nombreMaxEssai, bool uniquementNumero);
  // The next candidate; empty when there is no name to copy or the suffix cannot fit the maximal length.
  void ProchainNomDestination(std::string& nom);
  std::string ProchainNomDestination() {
    std::string nom;
    ProchainNomDestination(nom);
    return nom;
  }
  bool NombreMaximalEssaiAtteint() const { return FEssai >= FNombreMaxEssai; }
  int32_t Essai() const { return FEssai; }

 private:
  std::string FNomOrigine;
  std::string FNomRepertoire;
  std::string FNomExtension;
  int32_t FEssai = 0;
  std::string FChaineCopie;
  int32_t FTailleMaxi = 0;
  int32_t FNombreMaxEssai = 0;
};

}  // namespace korvo
