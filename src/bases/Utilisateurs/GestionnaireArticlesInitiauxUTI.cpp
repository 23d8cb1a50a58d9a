#include "bases/Utilisateurs/GestionnaireArticlesInitiauxUTI.h"

#include "bases/Utilisateurs/ServicesBaseUtilisateurs.h"
#include "tables/ListeProxiesServicesInvocables.h"

namespace korvo {

namespace {

// The service of the base's proxy list; nil without a list (the caller's creation then fails quietly).
template <class I>
TRef<I> Service(TBaseXiUTI* base) {
  TListeProxiesServicesInvocables* liste = base->ListeProxies();
  if (!liste) throw Exception(Format(ListeProxiesServicesInvocables_RS_ServiceNonRecense, {I::IID.EnChaine()}));
  TRef<I> service = liste->GetService<I>();
  if (!service) throw Exception(Format(ListeProxiesServicesInvocables_RS_ServiceNonRecense, {I::IID.EnChaine()}));
  return service;
}

}  // namespace

void TGestionnaireServeursDonneesInitiauxMonoServeur::VerifierArticlesParDefaut(bool sansCreation) {
  TXiServeurDonnees* table = FBase->ServeursDonnees();
  table->SetMonoServeur(true);
  uint32_t numero = table->NumeroDeNomSysteme(kNomSystemeMonoServeur);
  if (numero == 0 && !sansCreation) {
    try {
      Service<IServiceServeurDonnees>(FBase)->Creer(kNomSystemeMonoServeur, numero);
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  table->SetNumeroServeurNonSupprimable(numero);
}

void TGestionnaireUtilisateursInitiaux::VerifierArticlesParDefaut(bool sansCreation) {
  TXiUtilisateur* table = FBase->Utilisateurs();
  struct TInitial {
    TypeGenreUtilisateur Genre;
    const char* Login;
    const TChaineRessource& Nom;
    void (TXiUtilisateur::*Noter)(uint32_t);
  };
  const TInitial initiaux[] = {
      {GU_SuperUtilisateur, kLoginSuperviseur, Const_BaseUtilisateurs_RS_UtilisateurSuperviseur,
       &TXiUtilisateur::SetNumeroSuperviseur},
      {GU_Invite, kLoginInvite, Const_BaseUtilisateurs_RS_UtilisateurInvite, &TXiUtilisateur::SetNumeroInvite}};
  for (const TInitial& initial : initiaux) {
    uint32_t numero = table->PremierDeGenre(initial.Genre);
    if (numero == 0 && !sansCreation) {
      try {
        Service<IServiceUtilisateur>(FBase)->Creer("", LireChaine(initial.Nom), "", TypeLoginChiffre::De(initial.Login),
                                                   initial.Genre, numero);
      } catch (const std::exception&) {
        numero = 0;
      }
    }
    (table->*initial.Noter)(numero);
    table->ArticlesInitiaux().Ajouter(numero);
  }
}

void TGestionnaireGroupesUtilisateursInitiaux::VerifierArticlesParDefaut(bool sansCreation) {
  TypeConnexionAutoriseeGenreClientMetier connexion;
  connexion[GCM_VESK] = connexion[GCM_VIESCOLAIRE] = true;
  const uint32_t numero =
      TrouverOuCreerGroupe(sansCreation, GA_Admin, LireChaine(Const_BaseUtilisateurs_RS_NomGroupeAdministration),
                           connexion, DroitsDeGroupe(GA_Admin));
  FBase->Groupes()->SetNumeroGroupeAdministration(numero);
  FBase->Groupes()->ArticlesInitiaux().Ajouter(numero);
}

uint32_t TGestionnaireGroupesUtilisateursInitiaux::TrouverOuCreerGroupe(
    bool sansCreation, TypeGenreAutorisation autorisation, const std::string& nom,
    const TypeConnexionAutoriseeGenreClientMetier& connexion, const TypeDroitsGenreClientMetier& droits) {
  TXiGroupeUtilisateurs* table = FBase->Groupes();
  uint32_t numero = autorisation == GA_Admin ? table->PremierDAutorisation(GA_Admin) : 0;
  if (numero == 0) numero = table->NumeroDeNom(nom);
  if (numero == 0 && !sansCreation) {
    try {
      Service<IServiceGroupeUtilisateurs>(FBase)->Creer(autorisation, nom, connexion, droits, numero);
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  return numero;
}

void TGestionnaireGroupesUtilisateursInitiauxZK::AjouterArticlesInitiaux(uint32_t nombreAvant) {
  if (nombreAvant != 0) return;
  TypeConnexionAutoriseeGenreClientMetier connexion;
  connexion[GCM_VESK] = true;
  TrouverOuCreerGroupe(false, GA_Modif, LireChaine(Const_BaseUtilisateurs_RS_NomGroupeModification), connexion,
                       DroitsDeGroupe(GA_Modif));
  TrouverOuCreerGroupe(false, GA_Consult, LireChaine(Const_BaseUtilisateurs_RS_NomGroupeConsultation), connexion,
                       DroitsDeGroupe(GA_Consult));
}

TypeDroitsGenreClientMetier TGestionnaireGroupesUtilisateursInitiauxZK::DroitsDeGroupe(
    TypeGenreAutorisation autorisation) {
  TypeDroitsGenreClientMetier droits;
  droits[GCM_VESK] =
      DroitsEnTableauOctets(autorisation == GA_Admin ? TousLesDroits() : DroitsParDefautAutorisation(autorisation));
  return droits;
}

}  // namespace korvo
