#include "planning/stockage/NomCopie.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

void TNomCopie::Init(std::string nomOrigine, std::string nomRepertoire, std::string nomExtension, int32_t tailleMaxi,
                     int32_t nombreMaxEssai, bool uniquementNumero) {
  FNomOrigine = std::move(nomOrigine);
  FNomRepertoire = std::move(nomRepertoire);
  FNomExtension = std::move(nomExtension);
  FTailleMaxi = tailleMaxi;
  FNombreMaxEssai = nombreMaxEssai;
  FEssai = 0;
  FChaineCopie = uniquementNumero ? "" : " - Copie ";
}

void TNomCopie::ProchainNomDestination(std::string& nom) {
  nom.clear();
  ++FEssai;
  const std::u16string origine = VersUtf16(FNomOrigine);
  const std::u16string copie = VersUtf16(FChaineCopie);
  if (origine.empty() || static_cast<int64_t>(copie.size()) + 4 > FTailleMaxi) return;
  const std::u16string numero = VersUtf16(" (" + std::to_string(FEssai) + ")");
  std::u16string candidat = origine + copie;
  if (copie.empty() || FEssai > 1) candidat += numero;
  const int64_t exces = static_cast<int64_t>(candidat.size()) - FTailleMaxi;
  if (exces > 0) {
    // The end of the name copied goes; a suffix longer than the maximal length is cut from its start too.
    const size_t debut = static_cast<size_t>(std::max<int64_t>(0, static_cast<int64_t>(origine.size()) - exces));
    candidat.erase(debut, static_cast<size_t>(exces));
  }
  nom = Rogner(VersUtf8(candidat));
}

}  // namespace korvo
