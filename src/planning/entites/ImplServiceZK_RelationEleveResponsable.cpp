#include "planning/entites/ImplServiceZK_RelationEleveResponsable.h"

#include <string>
#include <utility>

#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/SerialisateurArticle.h"

namespace korvo {

void TServiceRelationEleveResponsable::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceRelationEleveResponsable>();
  TBaseXiZK& b = *BaseZK();
  TXiRelationEleveResponsable* xi = b.XiRelationEleveResponsable;
  TNetXi* stockee = NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(xi))) : nullptr;
  DeclarerSerialisateurArticle<TypeRelationEleveResponsable>(info.get(), "CreerSurModele", "ARelationEleveResponsable",
                                                             stockee);
  DeclarerParametreNumeroArticle(info.get(), "CreerSurModele", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "Modifier", "ANumeroRelationEleveResponsable", xi);
  DeclarerSerialisateurArticle<TypeRelationEleveResponsable>(info.get(), "Modifier", "ARelationEleveResponsable",
                                                             stockee);
  for (const char* m : {"ModifierDestinataireBulletin", "ModifierDestinataireCourrier", "ModifierLienParente"}) {
    const std::string tableau = std::string(m) + "Tableau";
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroRelationEleveResponsable", xi);
    DeclarerParametreNumeroArticle(info.get(), tableau, "ATableauRelationsEleveResponsable.Elements", xi);
  }
  for (const char* m : {"ModifierLienParente", "ModifierLienParenteTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroLienParente", b.XiLienParente);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroRelationEleveResponsable", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauRelationsEleveResponsable.Elements", xi);
  RecenserProxyEntite<IServiceRelationEleveResponsable>(this);
}

void TServiceRelationEleveResponsable::VerifierLien(const TypeRelationEleveResponsable& ALien) const {
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiEleve, ALien.NumeroEleve);
  VerifierExistence(b.XiResponsable, ALien.NumeroResponsable);
  if (ALien.NumeroLienParente != 0) VerifierExistence(b.XiLienParente, ALien.NumeroLienParente);
  if (ALien.Niveau != 1 && ALien.Niveau != 2) DeclencherContexteIncorrect();
}

template <class F>
TRef<IResultat> TServiceRelationEleveResponsable::Tableau(const std::vector<uint32_t>& ANumeros,
                                                          TypeOptionOperationTableau AOption, F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiRelationEleveResponsable, ANumeros, AOption,
                          std::forward<F>(AOperation));
}

void TServiceRelationEleveResponsable::CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable,
                                                      uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitCreerParents);
  VerifierLien(ARelationEleveResponsable);
  ANumeroCree = BaseZK()->XiRelationEleveResponsable->CreerArticle(ARelationEleveResponsable);
}

void TServiceRelationEleveResponsable::Modifier(uint32_t ANumeroRelationEleveResponsable,
                                                TypeRelationEleveResponsable& ARelationEleveResponsable) {
  VerifierAppelant(&DroitModifierParents);
  VerifierLien(ARelationEleveResponsable);
  TXiRelationEleveResponsable& xi = *BaseZK()->XiRelationEleveResponsable;
  VerifierModificationAutorisee(&xi, ANumeroRelationEleveResponsable);
  TypeRelationEleveResponsable lien = ARelationEleveResponsable;
  lien.Ident = xi.Contenu(ANumeroRelationEleveResponsable)->Ident;
  xi.ModifierArticle(ANumeroRelationEleveResponsable, lien);
}

void TServiceRelationEleveResponsable::ModifierDestinataireBulletin(uint32_t ANumeroRelationEleveResponsable,
                                                                    bool ADestinataireBulletin) {
  VerifierAppelant(&DroitModifierParents);
  ModifierChampArticle(*BaseZK()->XiRelationEleveResponsable, ANumeroRelationEleveResponsable,
                       &TypeRelationEleveResponsable::DestinataireBulletin, ADestinataireBulletin);
}

TRef<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireBulletinTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool ADestinataireBulletin,
    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRelationsEleveResponsable, AOption,
                 [&](uint32_t n) { ModifierDestinataireBulletin(n, ADestinataireBulletin); });
}

void TServiceRelationEleveResponsable::ModifierDestinataireCourrier(uint32_t ANumeroRelationEleveResponsable,
                                                                    bool ADestinataireCourrier) {
  VerifierAppelant(&DroitModifierParents);
  ModifierChampArticle(*BaseZK()->XiRelationEleveResponsable, ANumeroRelationEleveResponsable,
                       &TypeRelationEleveResponsable::DestinataireCourrier, ADestinataireCourrier);
}

TRef<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireCourrierTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable, bool ADestinataireCourrier,
    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRelationsEleveResponsable, AOption,
                 [&](uint32_t n) { ModifierDestinataireCourrier(n, ADestinataireCourrier); });
}

void TServiceRelationEleveResponsable::ModifierLienParente(uint32_t ANumeroRelationEleveResponsable,
                                                           uint32_t ANumeroLienParente) {
  VerifierAppelant(&DroitModifierParents);
  if (ANumeroLienParente != 0) VerifierExistence(BaseZK()->XiLienParente, ANumeroLienParente);
  ModifierChampArticle(*BaseZK()->XiRelationEleveResponsable, ANumeroRelationEleveResponsable,
                       &TypeRelationEleveResponsable::NumeroLienParente, ANumeroLienParente);
}

TRef<IResultat> TServiceRelationEleveResponsable::ModifierLienParenteTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable, uint32_t ANumeroLienParente,
    TypeOptionOperationTableau AOption) {
  return Tableau(ATableauRelationsEleveResponsable, AOption,
                 [&](uint32_t n) { ModifierLienParente(n, ANumeroLienParente); });
}

void TServiceRelationEleveResponsable::Supprimer(uint32_t ANumeroRelationEleveResponsable) {
  VerifierAppelant(&DroitSupprimerParents);
  SupprimerArticle(*BaseZK()->XiRelationEleveResponsable, ANumeroRelationEleveResponsable);
}

TRef<IResultat> TServiceRelationEleveResponsable::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveResponsable, TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiRelationEleveResponsable, ATableauRelationsEleveResponsable, AOption,
                            [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
