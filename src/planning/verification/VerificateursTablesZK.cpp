#include "planning/verification/VerificateursTablesZK.h"

#include <set>
#include <string>

#include "planning/verification/CorrecteursTablesZK.h"
#include "platform/JournalSysteme.h"

namespace korvo {

void TVerificateurTableZK::DeclarerCorrecteursDe(std::string_view nom) {
  for (const TDeclarationCorrecteur& d : DeclarationsCorrecteurs()) {
    if (d.Verificateur != nom) continue;
    TRef<ICorrecteurArticle> correcteur = CreerCorrecteur(d);
    if (correcteur->Initialiser(FBaseXi, FAcces)) {
      DeclarerCorrecteurReference(correcteur);
      continue;
    }
    static std::set<std::string> signales;
    std::string cle = "TVerificateur" + std::string(nom) + "." + std::string(d.Champ);
    if (signales.insert(cle).second)
      plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Debug,
                                       "Champ de correcteur absent ou non cardinal : " + cle);
  }
}

void TVerificateurTableZK::AjouterVerificationsDe(std::string_view nom) { AjouterVerificationsUnitairesZK(*this, nom); }

}  // namespace korvo
