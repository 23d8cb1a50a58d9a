#include "planning/verification/VerificationArticles.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

void TVerificationArticles::VerifierLArticleNumero(TVerificationArticle* verification, uint32_t numero,
                                                   std::string& texteTable, TOptionsVerificationArticle* options) {
  if (!options || !verification) return;
  std::string texte;
  options->FNombreCorrections = 0;
  options->FContinuer = true;
  const TXiClientServeur_* table = verification->FXiObj;
  while (options->FContinuer) {
    if (options->GetInterrompu() || !table || !table->Xi().ArticleExiste(numero)) break;
    TRef<IErreur> erreur;
    bool exceptionTest = false;
    try {
      erreur = verification->Tester(numero, options);
    } catch (const Exception& e) {
      erreur = CreerErreurVerification(LireChaine(VerificationArticles_RS_ExceptionTest) + e.Message());
      exceptionTest = true;
    }
    if (!erreur) break;
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, erreur);
    if (options->Contient(OV_ArreterPremiereErreur)) {
      options->SetInterrompu(true);
      break;
    }
    if (exceptionTest) break;
    if (!options->Contient(OV_Reparer)) {
      options->FContinuer = false;
      break;
    }
    if (options->FNombreCorrections >= kMaxCorrectionsVerification) {
      texte += "\r\n" + Format(VerificationArticles_RS_CorrectionSansEffet, {options->FNombreCorrections});
      break;
    }
    ++options->FNombreCorrections;
    TRef<IErreur> correction;
    try {
      correction = verification->Corriger(numero, options);
    } catch (const Exception& e) {
      correction = CreerErreurVerification(LireChaine(VerificationArticles_RS_ExceptionCorrection) + e.Message());
      options->FContinuer = false;
    }
    TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, correction);
  }
  if (texte.empty()) return;
  if (!texteTable.empty()) texteTable += "\r\n";
  texteTable += Format(VerificationArticles_RS_Ligne, {std::string(verification->NomClasse()),
                                                       table ? table->NomTable() : std::string(), numero, texte});
}

}  // namespace korvo
