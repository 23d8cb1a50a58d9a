#include "planning/verification/VerificationsCopiesZK.h"

#include <string>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/entites/ServiceZK_CopieGroupeUtilisateur.h"
#include "planning/entites/ServiceZK_CopieUtilisateur.h"
#include "planning/entites/ServiceZK_PublicationSurInternet.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesAdministreUtilisateur.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/verification/VerificationsSimplesZK.h"

namespace korvo {

TBaseXiUTI* BaseUtilisateursDesCopies(TBaseXiZK& base) {
  TRequetesZK* requetes = RequetesZK(base);
  if (requetes && requetes->AdministreUtilisateur && requetes->AdministreUtilisateur->BaseUtilisateurs)
    return requetes->AdministreUtilisateur->BaseUtilisateurs;
  return GetBaseXiUTI();
}

namespace {

template <class I>
TRef<I> ServiceReparation(TBaseXiZK& base, std::string_view nom) {
  TRef<I> service = ServiceDeBase<I>(base);
  if (!service) throw Exception(Format(VerificationsSimplesZK_RS_ServiceAbsent, {std::string(nom)}));
  return service;
}

const TypeGroupeUtilisateurs* GroupeOriginal(TBaseXiZK& base, uint32_t original) {
  TBaseXiUTI* uti = BaseUtilisateursDesCopies(base);
  return uti && original != 0 ? uti->Groupes()->Contenu(original) : nullptr;
}

const TypeUtilisateur* UtilisateurOriginal(TBaseXiZK& base, uint32_t original) {
  TBaseXiUTI* uti = BaseUtilisateursDesCopies(base);
  return uti && original != 0 ? uti->Utilisateurs()->Contenu(original) : nullptr;
}

void Interrompre(TOptionsVerificationArticle* options) {
  if (options) options->SetInterrompu(true);
}

}  // namespace

// ---- User-group copies ----

TRef<IErreur> TVerificateurCopieGroupeUtilisateurNoOriginal::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeCopieGroupeUtilisateur* c = base ? base->XiCopieGroupeUtilisateur->Contenu(numero) : nullptr;
  if (!c || c->NoOriginal == 0 || !BaseUtilisateursDesCopies(*base) || GroupeOriginal(*base, c->NoOriginal))
    return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsCopiesZK_RS_NoOriginalIncorrect), numero);
}

void TVerificateurCopieGroupeUtilisateurNoOriginal::CorrigerArticle(void* article) {
  static_cast<TypeCopieGroupeUtilisateur*>(article)->NoOriginal = 0;
}

TRef<IErreur> TVerificateurCopieGroupeUtilisateurNom::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeCopieGroupeUtilisateur* c = base ? base->XiCopieGroupeUtilisateur->Contenu(numero) : nullptr;
  if (!c) return nullptr;
  if (c->Nom.empty()) return GenerationErreurStandard(Format(VerificationsCopiesZK_RS_GroupeSansNom, {numero}), numero);
  const TypeGroupeUtilisateurs* g = GroupeOriginal(*base, c->NoOriginal);
  if (!g || g->Nom == c->Nom) return nullptr;
  return GenerationErreurStandard(Format(VerificationsCopiesZK_RS_GroupeNomPerime, {numero}), numero);
}

TRef<IErreur> TVerificateurCopieGroupeUtilisateurNom::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  Interrompre(options);
  TBaseXiZK& base = *GetBaseXiZK();
  const TypeCopieGroupeUtilisateur* c = base.XiCopieGroupeUtilisateur->Contenu(numero);
  if (!c) return nullptr;
  if (const TypeGroupeUtilisateurs* g = GroupeOriginal(base, c->NoOriginal)) {
    if (c->Nom.empty() || c->Nom != g->Nom)
      ServiceReparation<IServiceCopieGroupeUtilisateur>(base, "IServiceCopieGroupeUtilisateur")
          ->ModifierNom(numero, g->Nom);
    return nullptr;
  }
  if (c->NoOriginal == 0 && c->Nom.empty()) return SuppressionArticle(numero);
  return nullptr;
}

// ---- User copies ----

TRef<IErreur> TVerificateurCopieUtilisateurNoOriginal::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeCopieUtilisateur* c = base ? base->XiCopieUtilisateur->Contenu(numero) : nullptr;
  if (!c || c->NoOriginal == 0 || !BaseUtilisateursDesCopies(*base) || UtilisateurOriginal(*base, c->NoOriginal))
    return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsCopiesZK_RS_NoOriginalIncorrect), numero);
}

void TVerificateurCopieUtilisateurNoOriginal::CorrigerArticle(void* article) {
  static_cast<TypeCopieUtilisateur*>(article)->NoOriginal = 0;
}

TRef<IErreur> TVerificateurCopieUtilisateurNom::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeCopieUtilisateur* c = base ? base->XiCopieUtilisateur->Contenu(numero) : nullptr;
  if (!c) return nullptr;
  if (c->Nom.empty())
    return GenerationErreurStandard(Format(VerificationsCopiesZK_RS_UtilisateurSansNom, {numero}), numero);
  const TypeUtilisateur* u = UtilisateurOriginal(*base, c->NoOriginal);
  if (!u) return nullptr;
  if (u->Nom != c->Nom)
    return GenerationErreurStandard(Format(VerificationsCopiesZK_RS_UtilisateurNomPerime, {numero}), numero);
  if (u->Prenom != c->Prenom)
    return GenerationErreurStandard(Format(VerificationsCopiesZK_RS_UtilisateurPrenomPerime, {numero}), numero);
  return nullptr;
}

TRef<IErreur> TVerificateurCopieUtilisateurNom::Corriger(uint32_t numero, TOptionsVerificationArticle* options) {
  Interrompre(options);
  TBaseXiZK& base = *GetBaseXiZK();
  const TypeCopieUtilisateur* c = base.XiCopieUtilisateur->Contenu(numero);
  if (!c) return nullptr;
  if (const TypeUtilisateur* u = UtilisateurOriginal(base, c->NoOriginal)) {
    if (c->Nom.empty() || c->Nom != u->Nom || c->Prenom != u->Prenom)
      ServiceReparation<IServiceCopieUtilisateur>(base, "IServiceCopieUtilisateur")
          ->ModifierIdentite(numero, u->Nom, u->Prenom);
    return nullptr;
  }
  if (c->NoOriginal == 0 && c->Nom.empty()) return SuppressionArticle(numero);
  return nullptr;
}

namespace {

// The group of the user on the served data server, when the user base lists that server; false otherwise.
bool GroupeSurServeurCourant(TBaseXiZK& base, uint32_t utilisateur, uint32_t& groupe) {
  TRequetesZK* requetes = RequetesZK(base);
  TRequetesAdministreUtilisateur* r = requetes ? requetes->AdministreUtilisateur : nullptr;
  if (!r || !BaseUtilisateursDesCopies(base) || r->NumeroServeurDonneesCourant() == 0) return false;
  groupe = r->GroupeServeurCourant(utilisateur);
  return true;
}

}  // namespace

TRef<IErreur> TVerificateurCopieUtilisateurNoCopieGroupe::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeCopieUtilisateur* c = base ? base->XiCopieUtilisateur->Contenu(numero) : nullptr;
  uint32_t groupe = 0;
  if (!c || c->NoOriginal == 0 || c->NoCopieGroupe == 0 || !GroupeSurServeurCourant(*base, c->NoOriginal, groupe))
    return nullptr;
  const TypeCopieGroupeUtilisateur* copieGroupe = base->XiCopieGroupeUtilisateur->Contenu(c->NoCopieGroupe);
  if ((copieGroupe ? copieGroupe->NoOriginal : 0) == groupe) return nullptr;
  return GenerationErreurStandard(Format(VerificationsCopiesZK_RS_UtilisateurGroupePerime, {numero}), numero);
}

TRef<IErreur> TVerificateurCopieUtilisateurNoCopieGroupe::Corriger(uint32_t numero,
                                                                   TOptionsVerificationArticle* options) {
  Interrompre(options);
  TBaseXiZK& base = *GetBaseXiZK();
  const TypeCopieUtilisateur* c = base.XiCopieUtilisateur->Contenu(numero);
  uint32_t groupe = 0;
  if (!c || !GroupeSurServeurCourant(base, c->NoOriginal, groupe)) return nullptr;
  std::shared_ptr<void> copie = FAcces->Copie(numero);
  static_cast<TypeCopieUtilisateur*>(copie.get())->NoCopieGroupe =
      groupe != 0 ? base.XiCopieGroupeUtilisateur->TrouverParNoOriginal(groupe) : 0;
  return ModificationArticle(numero, copie.get());
}

// ---- Web publication ----

TRef<IErreur> TVerificateurPublicationOnglet::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  FArticlesAModifier.clear();
  TBaseXiZK* base = GetBaseXiZK();
  TXiPublicationSurInternet* table = base ? base->XiPublicationSurInternet : nullptr;
  const TypePublicationSurInternet* p = table ? table->Contenu(numero) : nullptr;
  if (!p || p->Nom != "Onglet") return nullptr;
  const TypePublicationSurInternet* pere =
      p->IdentPere != 0 ? table->Contenu(table->NumeroDIdent(p->IdentPere)) : nullptr;
  if (!pere || pere->IdentPere != 0 || pere->Nom != "Espace") return nullptr;
  std::vector<uint32_t> sousOnglets;
  for (uint32_t n : table->GetEnfants(numero))
    if (const TypePublicationSurInternet* e = table->Contenu(n); e && e->Nom == "Onglet") sousOnglets.push_back(n);
  if (sousOnglets.empty()) return nullptr;
  std::vector<uint32_t> publies;
  for (uint32_t n : sousOnglets)
    if (table->Contenu(n)->Publie) publies.push_back(n);
  if (p->Publie && publies.empty()) {
    uint32_t premier = sousOnglets.front();
    for (uint32_t n : sousOnglets)
      if (table->Contenu(n)->Indice < table->Contenu(premier)->Indice) premier = n;
    FArticlesAModifier.push_back(premier);
    return GenerationErreurStandard(LireChaine(VerificationsCopiesZK_RS_OngletSansSousOnglet), numero);
  }
  if (!p->Publie && !publies.empty()) {
    FArticlesAModifier = publies;
    return GenerationErreurStandard(LireChaine(VerificationsCopiesZK_RS_OngletDepublie), numero);
  }
  return nullptr;
}

TRef<IErreur> TVerificateurPublicationOnglet::Corriger(uint32_t, TOptionsVerificationArticle* options) {
  TBaseXiZK& base = *GetBaseXiZK();
  for (uint32_t n : FArticlesAModifier)
    if (const TypePublicationSurInternet* e = base.XiPublicationSurInternet->Contenu(n))
      ServiceReparation<IServicePublicationSurInternet>(base, "IServicePublicationSurInternet")
          ->ModifierPublie(n, !e->Publie, true);
  if (options) options->SetInterrompu(false);
  return nullptr;
}

}  // namespace korvo
