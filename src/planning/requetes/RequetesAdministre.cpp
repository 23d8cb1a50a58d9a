#include "planning/requetes/RequetesAdministre.h"

#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModeleCours.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

namespace {

// Whether an article of the index has the key's first ANiveau fields; one index descent.
template <class T>
bool ExisteCle(TIndexComparaison_<T>* AIndex, const T& ACle, int32_t ANiveau = 0) {
  return AIndex->PremierNumeroDeCle(ACle, ANiveau) != 0;
}

// Whether an article of the table has AProprietaire in the owner field that its index AIndex sorts on first.
template <class T, class Champ>
bool APourProprietaire(TIndexComparaison_<T>* AIndex, Champ T::*AChamp, uint32_t AProprietaire) {
  T cle{};
  cle.*AChamp = AProprietaire;
  return ExisteCle(AIndex, cle, 1);
}

}  // namespace

bool TRequetesAdministre::EstProprietaire(uint32_t AUtilisateur) const {
  return APourProprietaire(XiMatiere->IndexProprietaire, &TypeMatiere::Proprietaire, AUtilisateur) ||
         APourProprietaire(XiRessource->IndexProprietaire, &TypeRessource::Proprietaire, AUtilisateur) ||
         APourProprietaire(XiEleve->IndexProprietaire, &TypeEleve::Proprietaire, AUtilisateur) ||
         APourProprietaire(XiCours->IndexProprietaireProtection, &TypeCours::Proprietaire, AUtilisateur) ||
         APourProprietaire(XiCalendrier->IndexProprietaire, &TypeCalendrier::Proprietaire, AUtilisateur) ||
         APourProprietaire(XiCursus->IndexProprietaire, &TypeCursus::Proprietaire, AUtilisateur) ||
         APourProprietaire(XiFamille->IndexProprietaire, &TypeFamille::Proprietaire, AUtilisateur) ||
         APourProprietaire(XiModeleCours->IndexProprietaireModele, &TypeModeleCours::ProprietaireModele,
                           AUtilisateur) ||
         APourProprietaire(XiModule->IndexProprietaire, &TypeModule::Proprietaire, AUtilisateur);
}

bool TRequetesAdministre::EstModifiantOuDemandeur(uint32_t AUtilisateur) const {
  TypeCours modifiant;
  modifiant.GenreDernierModifiant = dmUtilisateur;
  modifiant.DernierModifiant = AUtilisateur;
  if (ExisteCle(XiCours->IndexGenreDernierModifiant, modifiant, 2)) return true;
  if (APourProprietaire(XiDemandeReservation->IndexTraiteePar, &TypeDemandeReservation::TraiteePar, AUtilisateur))
    return true;
  TypeDemandeReservation demandeur;
  demandeur.GenreDemandeur = ddrUtilisateur;
  demandeur.NumeroDemandeur = AUtilisateur;
  if (ExisteCle(XiDemandeReservation->IndexDemandeur, demandeur, 2)) return true;
  if (EstDestinataire({User, AUtilisateur})) return true;
  if (APourProprietaire(XiDemandeReservation->IndexTransfererPar, &TypeDemandeReservation::TransfererPar, AUtilisateur))
    return true;
  TypeCours createur;
  createur.GenreCreateur = dmUtilisateur;
  createur.Createur = AUtilisateur;
  return ExisteCle(XiCours->IndexCreateur, createur, 2);
}

bool TRequetesAdministre::EstDestinataire(const TypeAdministre& AAdministre) const {
  TypeRelationDemandeReservationDestinataire cle;
  cle.Destinataire = AAdministre;
  return ExisteCle(XiRelationDemandeReservationDestinataire->IndexGenreNumero, cle, 2);
}

bool TRequetesAdministre::EstDestinataireGroupe(uint32_t AGroupe) const { return EstDestinataire({Grp, AGroupe}); }

bool TRequetesAdministre::GroupeSupprimable(uint32_t AGroupe) const {
  TypeCopieUtilisateur membre;
  membre.NoCopieGroupe = AGroupe;
  return !ExisteCle(XiCopieUtilisateur->IndexNoCopieGroupe, membre, 1) && !EstDestinataireGroupe(AGroupe);
}

}  // namespace korvo
