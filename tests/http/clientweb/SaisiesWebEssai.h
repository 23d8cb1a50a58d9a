// The web client's data entries on a small planning with the real course and resource services and a user base:
// the teachers' space's permissions in the web publication, secretariat copies of a profile, requests built with
// plain or per-table ciphered references, reports through the data-entry service and the refusal texts of a
// handler run alone.
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CopiesUtilisateursEssai.h"
#include "CoursEssai.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "http/clientweb/ClientWeb.h"
#include "http/clientweb/ImplServiceZK_ZadadAva.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_MemoCours.h"
#include "planning/schema/TableZK_PublicationSurInternet.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ResultatBase.h"
#include "serialisation/XmlUtilitaire.h"

namespace korvo::tests {

using D = TypeDomaine;
using TRemplir = std::function<void(TNoeudXml)>;

// The permissions of the teachers' space in the web publication.
struct TPermissions {
  bool Creation = true, Modification = true, Suppression = true, Reservation = true, Invalide = false;
};

class SaisiesWeb : public ServiceCoursDroits {
 protected:
  SaisiesWeb() {
    InitialiserResultatBase();
    InitialiserClientWeb();
    Service = TServiceInvocable::CreerService<TServiceZadadAva>(
        &e.Liste, nullptr, e.Xi.get(), TRef<ISourceUtilisateurs>(CreerRef<TSourceUtilisateursBaseUTI>(base.Xi.get())));
    Ressources = TServiceInvocable::CreerService<TServiceRessource>(&e.Liste, nullptr, e.Xi.get());
    Prof = e.Ressource(Professeur, "Prof");
    Autre = e.Ressource(Professeur, "Autre");
    Classe6A = e.Ressource(Classe, "6A");
    SalleA = e.Ressource(Salle, "S1");
    CopieProf = CopieUtilisateur(0);
    AppelEnTransaction(*e.Xi, [&] {
      TypeRessource r = *e.Xi->XiRessource->Contenu(Prof);
      r.Proprietaire = CopieProf;
      e.Xi->XiRessource->ModifierArticle(Prof, r);
      TypePublicationSurInternet espace;
      espace.Nom = "Espace";
      espace.Indice = HttpEspace_Enseignants;
      EspaceProf = e.Xi->XiPublicationSurInternet->CreerArticle(espace);
    });
    Permettre(TPermissions{});
    // The web front end's connection: an administrator of the data server, as the front end logs in.
    Frontal = Utilisateur(base.Groupes()->NumeroGroupeAdministration());
    CopieUtilisateur(Frontal);
    Connecter(Frontal);
  }

  // The teachers' space's permissions written (replaced).
  void Permettre(const TPermissions& APermissions) {
    AppelEnTransaction(*e.Xi, [&] {
      TXiPublicationSurInternet& pub = *e.Xi->XiPublicationSurInternet;
      const uint32_t pere = pub.Contenu(EspaceProf)->Ident;
      auto ecrire = [&](uint32_t parent, const std::string& nom, const std::string& valeur, uint8_t type) {
        const uint32_t existant = pub.Chercher(parent, nom, 0);
        TypePublicationSurInternet v = existant ? *pub.Contenu(existant) : TypePublicationSurInternet{};
        v.IdentPere = parent;
        v.Nom = nom;
        v.TypeVariable = type;
        v.Valeur = valeur;
        if (existant) {
          pub.ModifierArticle(existant, v);
          return existant;
        }
        return pub.CreerArticle(v);
      };
      auto booleen = [&](uint32_t parent, const char* nom, bool valeur) {
        ecrire(parent, nom, valeur ? "true" : "false", TypeHttpBoolean);
      };
      booleen(pere, "AutoriserCreationCours", APermissions.Creation);
      booleen(pere, "AutoriserModificationCours", APermissions.Modification);
      booleen(pere, "AutoriserSuppressionCours", APermissions.Suppression);
      booleen(pere, "AutoriserReservationSalle", APermissions.Reservation);
      const uint32_t resa = ecrire(pere, "ReservationDeSalle", "", TypeHttpCategorie);
      booleen(pub.Contenu(resa)->Ident, "AutoriserSaisieInvalide", APermissions.Invalide);
    });
  }

  // An administrative user's copy in a group of the profile, for the secretariat.
  uint32_t Secretaire(const TypeEnsembleDroits& ADroits) {
    const uint32_t groupe = Groupe(GA_Modif, DroitsEnTableauOctets(ADroits));
    const uint32_t utilisateur = Utilisateur(groupe);
    const uint32_t copie = CopieUtilisateur(utilisateur);
    const uint32_t copieGroupe = CopieGroupe(groupe);
    AppelEnTransaction(*e.Xi, [&] {
      TypeCopieUtilisateur c = *e.Xi->XiCopieUtilisateur->Contenu(copie);
      c.NoCopieGroupe = copieGroupe;
      e.Xi->XiCopieUtilisateur->ModifierArticle(copie, c);
    });
    return copie;
  }

  // ---- Requests ----
  std::string N(TXiClientServeur_* ATable, uint32_t ANumero) {
    const uint32_t ident = ATable->IdentDeNumero(ANumero);
    return Cryptage ? Cryptage->ChiffrementIdent(ident, ATable->NomTable()) : std::to_string(ident);
  }
  TNoeudXml Reference(TNoeudXml APere, const char* ANom, TXiClientServeur_* ATable, uint32_t ANumero,
                      int32_t AEtat = -1) {
    TNoeudXml n = TXmlUtilitaire::AjouterNoeud(APere, ANom);
    if (ANumero != 0) n.SetAttribut("N", N(ATable, ANumero));
    if (AEtat >= 0) n.SetAttribut("E", std::to_string(AEtat));
    return n;
  }
  // A "Cours" item in that state, naming the course (none: 0), on its placement weeks.
  TNoeudXml Item(TNoeudXml ARacine, int32_t AEtat, uint32_t ACours, const D& ADomaine) {
    TNoeudXml c = Reference(ARacine, "Cours", e.Xi->XiCours, ACours, AEtat);
    TXmlUtilitaireProduit::CreerDomaine(c, "DomainePlacement", ADomaine);
    return c;
  }
  TNoeudXml Creation(TNoeudXml ARacine, int32_t APlace, int32_t ADuree, const D& ADomaine, bool AAvecMatiere = true) {
    TNoeudXml c = Item(ARacine, XmlEtatNoeud_Creation, 0, ADomaine);
    TXmlUtilitaireProduit::CreerInteger(c, "Place", APlace);
    TXmlUtilitaireProduit::CreerInteger(c, "Duree", ADuree);
    if (AAvecMatiere) Reference(c, "Matiere", e.Xi->XiMatiere, e.Matiere);
    return c;
  }
  TNoeudXml Modification(TNoeudXml ARacine, uint32_t ACours, const D& ADomaine, const D& AOrigine) {
    TNoeudXml c = Item(ARacine, XmlEtatNoeud_Modification, ACours, ADomaine);
    TXmlUtilitaireProduit::CreerDomaine(c, "DomaineAffichage", DomaineAnneeComplete);
    TXmlUtilitaireProduit::CreerDomaine(c, "DomaineOrigine", AOrigine);
    return c;
  }
  std::string Requete(int32_t AEspace, TypeHttpRessourceInternet AGenre, uint32_t AUtilisateur,
                      const TRemplir& ARemplir) {
    nlohmann::ordered_json infos = {{"Saisie", Genre}, {"Espace", AEspace}};
    if (Cryptage) infos["Cryptage"] = *Cryptage->SerialiserJSON();
    TXiClientServeur_* table = Service->XmlDonnee()->Convertisseur(AGenre)->Table();
    infos["Utilisateur"] = {{"G", AGenre}, {"N", N(table, AUtilisateur)}};
    nlohmann::ordered_json entete = {{"_Signature_", nlohmann::ordered_json::object()}, {"InfosSaisie", infos}};
    TXmlUtilitaireDonnee doc;
    TNoeudXml racine = doc.CreerRacine("Saisies");
    TXmlUtilitaire::CreerNoeudTexte(racine, "D", entete.dump()).SetAttribut("T", "22");
    ARemplir(racine);
    return doc.Str();
  }
  // The report of the entry through the service, ciphered per table.
  nlohmann::json Saisir(int32_t AEspace, TypeHttpRessourceInternet AGenre, uint32_t AUtilisateur,
                        const TRemplir& ARemplir) {
    TCryptageXml session(11, true, true);
    Cryptage = &session;
    const std::string requete = Requete(AEspace, AGenre, AUtilisateur, ARemplir);
    TRef<IResultat> r;
    AppelEnTransaction(*e.Xi, [&] { r = Service->TraiterSaisiesNet(requete, nullptr); });
    Cryptage = nullptr;
    Dernier = nlohmann::json::parse(r->GetTexte());
    if (Dernier["Reponse"].contains("Cours")) {
      const std::string n = Dernier["Reponse"]["Cours"]["N"];
      DernierCours = e.Xi->XiCours->NumeroDIdent(session.DeChiffrementIdent(n, e.Xi->XiCours->NomTable()));
    }
    return Dernier;
  }
  nlohmann::json SaisirProf(const TRemplir& ARemplir) {
    return Saisir(HttpEspace_Enseignants, RessourceInternetEnseignants, Prof, ARemplir);
  }
  // The text of the refusal of the handler run alone (plain references), rolled back unless AValider (then
  // committed when it passes); empty when it passes. AParametres completes the decoded parameters.
  std::string Refus(int32_t AEspace, TypeHttpRessourceInternet AGenre, uint32_t AUtilisateur, const TRemplir& ARemplir,
                    bool AValider = false, const std::function<void(TParametresHttpSaisie&)>& AParametres = {}) {
    const std::string texte = Requete(AEspace, AGenre, AUtilisateur, ARemplir);
    TXmlUtilitaireDonnee doc(texte);
    TParametresHttpSaisie p(nullptr);
    doc.GetRacine(p.NoeudParametres);
    p.GenreEspace = static_cast<TypeHttpEspace>(AEspace);
    p.GenreUtilisateur = AGenre;
    p.NumeroUtilisateur = AUtilisateur;
    if (AParametres) AParametres(p);
    // The entry runs under the administrative user's own user, as the service sets it.
    if (AGenre == RessourceInternetAdministratifs)
      Connecter(e.Xi->XiCopieUtilisateur->Contenu(AUtilisateur)->NoOriginal);
    std::string message;
    TRef<ITransactionBase> t = e.Xi->CreerTransaction(false);
    try {
      Handler->Executer(p);
    } catch (const EExceptionSaisieHttp& x) {
      message = x.Message();
    }
    if (AValider && message.empty()) {
      t->Commit();
    } else {
      t->Rollback();
    }
    Connecter(Frontal);
    Rapport = nlohmann::json::parse(p.JSONRapport()->dump());
    return message;
  }
  std::string RefusProf(const TRemplir& ARemplir) {
    return Refus(HttpEspace_Enseignants, RessourceInternetEnseignants, Prof, ARemplir);
  }
  static nlohmann::json Messages(std::initializer_list<int> ACodes) {
    nlohmann::json m = nlohmann::json::array();
    for (int c : ACodes) m.push_back({{"G", c}});
    return m;
  }
  static bool Echec(const nlohmann::json& ARapport) { return ARapport.value("Erreur_Saisie", false); }

  // A course of the teacher (and the class) on the weeks, placed at the place.
  uint32_t CoursPlace(const D& ADomaine, int32_t APlace, std::vector<uint32_t> ARessources = {}) {
    if (ARessources.empty()) ARessources = {Prof, Classe6A};
    const uint32_t n = e.Cours(ADomaine, ARessources, TDomaineDynArray(ARessources.size(), ADomaine));
    e.Ecrire(n, [&](TypeCours& c) {
      c.Etat = Pose;
      c.Place = APlace;
    });
    return n;
  }
  std::string Memo(uint32_t ACours) {
    const TypeCours& c = e.Lire(ACours);
    return c.NumeroMemo ? e.Xi->XiMemoCours->Contenu(c.NumeroMemo)->Texte : std::string();
  }

  TypeHttpSaisieClientLeger Genre = HttpSaisieClientLeger_Cours;
  TRef<TServiceZadadAva> Service;
  TRef<TServiceRessource> Ressources;
  THttpSaisie* Handler = nullptr;  // run alone by Refus
  TCryptageXml* Cryptage = nullptr;
  nlohmann::json Dernier;
  nlohmann::json Rapport;  // of the last handler run alone
  uint32_t DernierCours = 0;
  uint32_t Frontal = 0, Prof = 0, Autre = 0, Classe6A = 0, SalleA = 0, CopieProf = 0, EspaceProf = 0;
};

}  // namespace korvo::tests
