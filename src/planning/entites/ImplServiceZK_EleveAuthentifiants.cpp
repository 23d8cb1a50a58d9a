// The student's external identifier and connection credentials.
#include "planning/entites/ImplServiceZK_Eleve.h"

#include "planning/schema/BaseXiZK.h"

namespace korvo {

// ---- External identifier ----

void TServiceEleve::ModifierIdentifiant(uint32_t ANumeroEleve, const std::string& AIdentifiant) {
  TXiEleve& xi = *BaseZK()->XiEleve;
  TypeEleve e;
  xi.LireArticleExistant(ANumeroEleve, e);
  VerifierDroit(DroitModifierEleves);
  // An identifier some student holds already (this one included) is left as it is, without a report.
  if (!AIdentifiant.empty() && xi.ChercherParIdentifiant(AIdentifiant) != 0) return;
  e.Identifiant = AIdentifiant;
  xi.ModifierArticle(ANumeroEleve, e);
}
TRef<IResultat> TServiceEleve::EffacerIdentifiantTableau(const TTableau& ATableauEleves,
                                                         TypeOptionOperationTableau AOption) {
  return Tableau(ATableauEleves, AOption, [&](uint32_t n) { ModifierIdentifiant(n, {}); });
}

// ---- Credentials: not carried out yet ----

void TServiceEleve::ModifierIdentifiantConnexion(uint32_t, const TypeLoginChiffre&) {
  NonDisponible("ModifierIdentifiantConnexion");
}
void TServiceEleve::ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre&, bool) {
  NonDisponible("ModifierMotDePasse");
}
TRef<IResultat> TServiceEleve::ModifierMotDePasseDuTableau(const TTableau&, const TypeMotDePasseChiffre&, bool,
                                                           TypeOptionOperationTableau) {
  NonDisponible("ModifierMotDePasseDuTableau");
}
TRef<IResultat> TServiceEleve::GenererAutomatiquementMotDePasseTableau(const TTableau&, int32_t,
                                                                       TypeOptionOperationTableau) {
  NonDisponible("GenererAutomatiquementMotDePasseTableau");
}
void TServiceEleve::ModifierIdentifiantCAS(uint32_t, const TypeLoginChiffre&) {
  NonDisponible("ModifierIdentifiantCAS");
}
TRef<IResultat> TServiceEleve::EffacerIdentifiantCASTableau(const TTableau&, TypeOptionOperationTableau) {
  NonDisponible("EffacerIdentifiantCASTableau");
}

}  // namespace korvo
