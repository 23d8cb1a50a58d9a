#include "ServeurGraphique/Ecrans/LienBaseGestionConflits.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/NetBase.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "planning/entites/ServiceZK_CopieGroupeUtilisateur.h"
#include "planning/entites/ServiceZK_CopieUtilisateur.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesAdministre.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieGroupeUtilisateur.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/services/ServicesImportsCP.h"
#include "planning/verification/VerificationsCopiesZK.h"

namespace korvo {

namespace {

const TypeUtilisateur* Original(TBaseXiZK& ABase, uint32_t ACopie) {
  const TypeCopieUtilisateur* c = ABase.XiCopieUtilisateur->Contenu(ACopie);
  TBaseXiUTI* uti = BaseUtilisateursDesCopies(ABase);
  return c && uti && c->NoOriginal != 0 ? uti->Utilisateurs()->Contenu(c->NoOriginal) : nullptr;
}

std::string Joindre(std::initializer_list<const std::string*> AMots) {
  std::string texte;
  for (const std::string* m : AMots)
    if (!m->empty()) texte += (texte.empty() ? "" : " ") + *m;
  return texte;
}

TRequetesAdministre* Requetes(TBaseXiZK& ABase) {
  TRequetesZK* r = RequetesZK(ABase);
  return r ? r->Administre : nullptr;
}

}  // namespace

TCopiesConflitsBase LireCopiesConflitsBase(TBaseXiZK& ABase) {
  TCopiesConflitsBase copies;
  TRequetesAdministre* requetes = Requetes(ABase);
  TBaseXiUTI* uti = BaseUtilisateursDesCopies(ABase);
  const uint32_t superviseur = uti ? uti->Utilisateurs()->NumeroSuperviseur() : 0;
  for (uint32_t n : ABase.XiCopieUtilisateur->Numeros()) {
    const TypeCopieUtilisateur* c = ABase.XiCopieUtilisateur->Contenu(n);
    if (!c) continue;
    TCopieUtilisateurConflit u;
    u.Numero = n;
    const TypeUtilisateur* original = Original(ABase, n);
    static const std::string vide;
    u.Libelle = Joindre({original ? &original->Civilite : &vide, &c->Nom, &c->Prenom});
    u.ExisteSurReseau = original != nullptr;
    if (original) u.Identifiant = original->LoginUtilisateur.ValeurEnClair();
    u.UtilisateurParDefaut = original && superviseur != 0 && c->NoOriginal == superviseur;
    if (const TypeCopieGroupeUtilisateur* g = ABase.XiCopieGroupeUtilisateur->Contenu(c->NoCopieGroupe))
      u.NomGroupe = g->Nom;
    u.Proprietaire = requetes && requetes->EstProprietaire(n);
    u.Modifiant = requetes && requetes->EstModifiantOuDemandeur(n);
    copies.Utilisateurs.push_back(std::move(u));
  }
  for (uint32_t n : ABase.XiCopieGroupeUtilisateur->Numeros()) {
    const TypeCopieGroupeUtilisateur* c = ABase.XiCopieGroupeUtilisateur->Contenu(n);
    if (!c) continue;
    TCopieGroupeConflit g;
    g.Numero = n;
    g.Nom = c->Nom;
    g.ExisteSurReseau = uti && c->NoOriginal != 0 && uti->Groupes()->Contenu(c->NoOriginal) != nullptr;
    g.Modifiant = requetes && requetes->EstDestinataireGroupe(n);
    copies.Groupes.push_back(std::move(g));
  }
  return copies;
}

bool CopieSupprimable(TBaseXiZK& ABase, const TypeAdministre& AAdministre) {
  TRequetesAdministre* requetes = Requetes(ABase);
  return requetes && AAdministre.NumeroAdministre != 0 && requetes->EstSupprimable(AAdministre);
}

bool TransfererDonneesCopie(TBaseXiZK& ABase, uint32_t ACopie, uint32_t ARemplacant) {
  try {
    ServiceCopieUtilisateur(ABase)->TransfererLesDonneesProprietairesA(ACopie, ARemplacant);
    return true;
  } catch (...) {
    return false;
  }
}

bool SupprimerCopie(TBaseXiZK& ABase, const TypeAdministre& AAdministre, const std::string& ANom) {
  const std::string action = Format(LienBaseGestionConflits_RS_SuppressionRefusee, {ANom});
  if (!CopieSupprimable(ABase, AAdministre)) {
    JournaliserEchec("Base", action, LireChaine(LienBaseGestionConflits_RS_CopieReferencee),
                     TGraviteEchec::Avertissement);
    return false;
  }
  try {
    if (AAdministre.Genre == Grp)
      ServiceCopieGroupeUtilisateur(ABase)->Supprimer(AAdministre.NumeroAdministre);
    else
      ServiceCopieUtilisateur(ABase)->Supprimer(AAdministre.NumeroAdministre);
    return true;
  } catch (...) {
    JournaliserExceptionCourante("Base", action);
    return false;
  }
}

TIssueReinitialisation ReinitialiserPreferencesCopie(TBaseXiZK& ABase, TNetBase& ANet, uint32_t ACopie,
                                                     bool AImpression, const std::string& ANom) {
  const TypeCopieUtilisateur* c = ABase.XiCopieUtilisateur->Contenu(ACopie);
  if (!c || c->NoOriginal == 0) return TIssueReinitialisation::Echec;
  try {
    TRef<IServiceFichierParametreUtilisateur> service = ServiceDeBase<IServiceFichierParametreUtilisateur>(ABase);
    bool connecte = false, inexistant = false;
    TRef<IResultat> resultat = AImpression ? service->SupprimerFichierParametreImpression(
                                                 c->NoOriginal, ANet.GetGenreProduit(), connecte, inexistant)
                                           : service->SupprimerFichierParametreUtilisateur(
                                                 c->NoOriginal, ANet.GetGenreProduit(), connecte, inexistant);
    if (inexistant) return TIssueReinitialisation::FichierInexistant;
    if (connecte) return TIssueReinitialisation::UtilisateurConnecte;
    return TIssueReinitialisation::Faite;
  } catch (...) {
    JournaliserExceptionCourante("Base", Format(LienBaseGestionConflits_RS_ReinitialisationRefusee, {ANom}));
    return TIssueReinitialisation::Echec;
  }
}

std::string CheminPreferencesCopie(TBaseXiZK& ABase, const TNetBase& ANet, uint32_t ACopie, bool AImpression) {
  const TypeCopieUtilisateur* c = ABase.XiCopieUtilisateur->Contenu(ACopie);
  if (!c || !Original(ABase, ACopie)) return {};
  return ANet.CheminFichierUtilisateur(c->NoOriginal, ANet.GetGenreProduit(), AImpression);
}

}  // namespace korvo
