#include "planning/entites/ImplServiceZK_MotifAbsence.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/services/SerialisateurArticle.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo {

void TServiceMotifAbsence::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  UneSeuleFois([] { DeclarerMetaInfoClasse<TResultatBaseAffectationMotifAbsenceParDefaut>(); });
  TBaseXiZK& b = *BaseZK();
  TXiMotifAbsence* xi = b.XiMotifAbsence;
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMotifAbsence>();
  TNetXi* stockee = NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(xi))) : nullptr;
  DeclarerSerialisateurArticle<TypeMotifAbsence>(info.get(), "CreerSurModele", "AMotifAbsence", stockee);
  for (const char* m : {"CreerSurModele", "Creer"}) DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCree", xi);
  for (const char* m : {"ModifierLibelle", "ModifierCouleur", "ModifierParDefaut", "ModifierStatut",
                        "ModifierEstParDefaut", "ModifierLettreTypeEleve", "ModifierLettreTypeResponsable",
                        "ModifierSMSTypeEleve", "ModifierSMSTypeResponsable", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroMotifAbsence", xi);
  for (const char* m : {"ModifierTableauCouleur", "ModifierTableauStatut", "SupprimerTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauMotifsAbsence.Elements", xi);
  for (const char* m : {"ModifierLettreTypeEleve", "ModifierLettreTypeResponsable"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroLettreType", b.XiLettreType);
  for (const char* m : {"ModifierSMSTypeEleve", "ModifierSMSTypeResponsable"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroSMSType", b.XiSMSType);
  RecenserProxyEntite<IServiceMotifAbsence>(this);
}

uint32_t TServiceMotifAbsence::CreerSurModele(const TypeMotifAbsence& AModele) {
  TypeMotifAbsence motif = AModele;
  motif.Ident = 0;
  return BaseZK()->XiMotifAbsence->CreerArticle(motif);
}

void TServiceMotifAbsence::CreerSurModele(TypeMotifAbsence& AMotifAbsence, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerSurModele(static_cast<const TypeMotifAbsence&>(AMotifAbsence));
}

void TServiceMotifAbsence::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiMotifAbsence, &TypeMotifAbsence::Libelle, ALibelle);
}

void TServiceMotifAbsence::ModifierLibelle(uint32_t ANumeroMotifAbsence, const std::string& ALibelle) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiMotifAbsence, ANumeroMotifAbsence, &TypeMotifAbsence::Libelle, ALibelle);
}

void TServiceMotifAbsence::ModifierCouleur(uint32_t ANumeroMotifAbsence, TColor ACouleur) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiMotifAbsence, ANumeroMotifAbsence, &TypeMotifAbsence::Couleur, ACouleur);
}

void TServiceMotifAbsence::ModifierTableauCouleur(const std::vector<uint32_t>& ATableauMotifsAbsence, TColor ACouleur,
                                                  TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  std::ignore = OperationTableau(r.get(), BaseZK()->XiMotifAbsence, ATableauMotifsAbsence, AOption,
                                 [&](uint32_t n) { ModifierCouleur(n, ACouleur); });
}

TRef<IResultat> TServiceMotifAbsence::ModifierParDefaut(uint32_t ANumeroMotifAbsence) {
  VerifierAppelant();
  TXiMotifAbsence& xi = *BaseZK()->XiMotifAbsence;
  TypeMotifAbsence motif;
  xi.LireArticleExistant(ANumeroMotifAbsence, motif);
  if (motif.EstParDefaut) return CreerRef<TResultatBaseAffectationMotifAbsenceParDefaut>();
  const uint32_t ancien = xi.NumeroParDefaut();
  TypeMotifAbsence defaut;
  xi.LireArticleExistant(ancien, defaut);
  defaut.EstParDefaut = false;
  xi.ModifierArticle(ancien, defaut);
  motif.EstParDefaut = true;
  xi.ModifierArticle(ANumeroMotifAbsence, motif);
  return nullptr;
}

void TServiceMotifAbsence::ModifierStatut(uint32_t ANumeroMotifAbsence, bool AEstJustifie) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiMotifAbsence, ANumeroMotifAbsence, &TypeMotifAbsence::EstJustifie, AEstJustifie);
}

void TServiceMotifAbsence::ModifierTableauStatut(const std::vector<uint32_t>& ATableauMotifsAbsence, bool AEstJustifie,
                                                 TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  std::ignore = OperationTableau(r.get(), BaseZK()->XiMotifAbsence, ATableauMotifsAbsence, AOption,
                                 [&](uint32_t n) { ModifierStatut(n, AEstJustifie); });
}

void TServiceMotifAbsence::ModifierEstParDefaut(uint32_t ANumeroMotifAbsence, bool AEstParDefaut) {
  VerifierAppelant();
  TXiMotifAbsence& xi = *BaseZK()->XiMotifAbsence;
  ModifierChampArticle(xi, ANumeroMotifAbsence, &TypeMotifAbsence::EstParDefaut, AEstParDefaut);
  if (!AEstParDefaut) return;
  // One default reason: the former one loses its flag.
  TypeMotifAbsence cle;
  cle.EstParDefaut = true;
  for (uint32_t n : xi.IndexEstParDefaut->ChercherNumeros(cle).Items()) {
    if (n == ANumeroMotifAbsence) continue;
    TypeMotifAbsence ancien = *xi.Contenu(n);
    ancien.EstParDefaut = false;
    xi.ModifierArticle(n, ancien);
  }
}

void TServiceMotifAbsence::ModifierLettreTypeEleve(uint32_t ANumeroMotifAbsence, uint32_t ANumeroLettreType) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiMotifAbsence, ANumeroMotifAbsence, &TypeMotifAbsence::LettreTypeEleve,
                       ANumeroLettreType);
}

void TServiceMotifAbsence::ModifierLettreTypeResponsable(uint32_t ANumeroMotifAbsence, uint32_t ANumeroLettreType) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiMotifAbsence, ANumeroMotifAbsence, &TypeMotifAbsence::LettreTypeResponsable,
                       ANumeroLettreType);
}

void TServiceMotifAbsence::ModifierSMSTypeEleve(uint32_t ANumeroMotifAbsence, uint32_t ANumeroSMSType) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiMotifAbsence, ANumeroMotifAbsence, &TypeMotifAbsence::SMSTypeEleve, ANumeroSMSType);
}

void TServiceMotifAbsence::ModifierSMSTypeResponsable(uint32_t ANumeroMotifAbsence, uint32_t ANumeroSMSType) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiMotifAbsence, ANumeroMotifAbsence, &TypeMotifAbsence::SMSTypeResponsable,
                       ANumeroSMSType);
}

void TServiceMotifAbsence::Supprimer(uint32_t ANumeroMotifAbsence) {
  VerifierAppelant();
  SupprimerArticle(*BaseZK()->XiMotifAbsence, ANumeroMotifAbsence);
}

TRef<IResultat> TServiceMotifAbsence::SupprimerTableau(const std::vector<uint32_t>& ATableauMotifsAbsence,
                                                       TypeOptionOperationTableau AOption) {
  TXiMotifAbsence& xi = *BaseZK()->XiMotifAbsence;
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  r->DefinirTable(&xi);
  for (uint32_t n : ATableauMotifsAbsence) {
    if (n != 0 && n == xi.NumeroParDefaut()) continue;
    try {
      Supprimer(n);
    } catch (const std::exception& e) {
      r->AjouterException(e, n, AOption);
      continue;
    }
    r->AjouterSucces();
  }
  return r->Terminer(AOption);
}

}  // namespace korvo
