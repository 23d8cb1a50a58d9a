#include "bases/moteur/CompactageNetBase.h"

#include <filesystem>

#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "bases/moteur/I_BaseFichier.h"

namespace korvo {

int64_t TCompactageNetBase::TailleCourante() const {
  const std::string chemin = FBase->GetChemin();
  if (chemin.empty()) return 0;
  std::error_code ec;
  const auto taille = std::filesystem::file_size(chemin, ec);
  return ec ? 0 : static_cast<int64_t>(taille);
}

bool TCompactageNetBase::Compacter() {
  for (int essai = 0; essai < 2; ++essai) {
    try {
      // A write that answers an error failed as much as one that raises.
      TRef<IResultat> erreurs = FBase->Ecrire();
      if (!erreurs || !erreurs->EstErreur()) return true;
      throw Exception(erreurs->GetTexte());
    } catch (const std::exception& e) {
      if (essai == 1) {
        try {
          if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
            journaux->EcrireEvenement("Base", LireChaine(I_JournalEvenements_RS_PrioriteErreur),
                                      "Compactage " + FBase->GetChemin(), e.what(), 1);
        } catch (...) {
        }
      }
    }
  }
  return false;
}

}  // namespace korvo
