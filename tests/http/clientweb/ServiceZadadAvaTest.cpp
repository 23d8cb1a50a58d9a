// The data-entry service on a planning base in memory, with handlers of test: the reports of the header's
// refusals and of the handlers' outcomes, the transaction applied whole or not at all, the user context of an
// entry and its restoration, the ciphering of references, and the guard of remote calls by process kind.
#include "http/clientweb/ImplServiceZK_ZadadAva.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseServicesEssai.h"
#include "ClientOctetsEssai.h"
#include "CopiesUtilisateursEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "SourceUtilisateursEssai.h"
#include "http/clientweb/ClientWeb.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ResultatBase.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {
namespace {

// What a handler of test saw while it ran.
struct TTemoin {
  int32_t Appels = 0;
  TypeContexteUtilisateurConnecte Contexte;
  bool AvecCryptage = false;
  uint32_t NumeroUtilisateur = 0;
  TypeHttpRessourceInternet GenreUtilisateur = RessourceInternetAucune;
};

enum class TComportement { Rien, RenommerPuisEchouer, AnnulerChaqueItem, VerifierFaux, ErreurRegle, HorsException };

class THttpSaisieEssai : public THttpSaisie {
 public:
  THttpSaisieEssai(TServiceZadadAva& AService, TComportement AComportement, uint32_t AProf, TTemoin& ATemoin)
      : THttpSaisie(AService.BaseZK(), AService.Utilitaires(), AService.XmlDonnee()),
        FComportement(AComportement),
        FProf(AProf),
        FTemoin(ATemoin) {}

 protected:
  void Traiter(TParametresHttpSaisie& AParametres) override {
    ++FTemoin.Appels;
    if (TRef<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte()) FTemoin.Contexte = g->GetContexte();
    FTemoin.AvecCryptage = XmlDonnee()->Cryptage() != nullptr;
    FTemoin.NumeroUtilisateur = AParametres.NumeroUtilisateur;
    FTemoin.GenreUtilisateur = AParametres.GenreUtilisateur;
    switch (FComportement) {
      case TComportement::Rien:
        return;
      case TComportement::RenommerPuisEchouer:
        Renommer("Changé");
        throw Exception("échec après écriture");
      case TComportement::AnnulerChaqueItem:
        Renommer("Gardé");
        for (int i = 0; i < 2; ++i) {
          try {
            EAnnulationSaisieHttp::Declencher("item");
          } catch (const Exception& e) {
            EXPECT_TRUE(AParametres.TraiterException(e));
          }
        }
        // What escapes the handler is absorbed by the dispatch.
        EAnnulationSaisieHttp::Declencher("dernier");
      case TComportement::VerifierFaux:
        Verifier(true, "jamais");
        Verifier(false);
        return;
      case TComportement::ErreurRegle:
        Renommer("Refusé");
        EErreurSaisieHttp::Declencher("règle enfreinte");
      case TComportement::HorsException:
        Renommer("Hors");
        throw std::runtime_error("hors de la hiérarchie");
    }
  }

 private:
  void Renommer(const std::string& ANom) {
    TypeRessource r = *BaseZK()->XiRessource->Contenu(FProf);
    r.Nom = ANom;
    BaseZK()->XiRessource->ModifierArticle(FProf, r);
  }
  TComportement FComportement;
  uint32_t FProf;
  TTemoin& FTemoin;
};

struct TSaisieEssai : TBaseServicesEssai {
  TSaisieEssai() {
    InitialiserResultatBase();
    InitialiserClientWeb();
    Source = TSourceUtilisateursEssai::Standard();
    Utilisateur =
        TRef<TGestionUtilisateurConnecte>(CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(Source)));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       static_cast<IGestionUtilisateurConnecte*>(Utilisateur.get()));
    Garde = TGardeAppelsDistants::DeGenreProcess(GP_ServeurHttp, [this](uint32_t ident, TypeClientIP& client) {
      const auto it = Connexions.find(ident);
      if (it == Connexions.end()) return false;
      client = it->second;
      return true;
    });
    Service = TServiceInvocable::CreerService<TServiceZadadAva>(&Liste, nullptr, Xi.get(),
                                                                TRef<ISourceUtilisateurs>(Source), Garde);
    Prof = Ressource(Professeur, "Prof");
    Salle = Ressource(Salle_, "Salle");
    AppelEnTransaction(*Xi, [&] {
      TypeEleve e;
      e.Nom = "Élève";
      Eleve = Xi->XiEleve->CreerArticle(e);
      TypePersonnel p;
      p.Nom = "Appariteur";
      Personnel = Xi->XiPersonnel->CreerArticle(p);
    });
    Administratif = CopieUtilisateurEssai(*Xi, Source->NumeroDIdent(104));
    AdministratifSansOriginal = CopieUtilisateurEssai(*Xi, 0);
    for (auto [genre, comportement] : std::map<TypeHttpSaisieClientLeger, TComportement>{
             {HttpSaisieClientLeger_MotDePasse, TComportement::Rien},
             {HttpSaisieClientLeger_Indisponibilite, TComportement::RenommerPuisEchouer},
             {HttpSaisieClientLeger_ReservationDeSalle, TComportement::AnnulerChaqueItem},
             {HttpSaisieClientLeger_Programme, TComportement::VerifierFaux},
             {HttpSaisieClientLeger_IdentifiantCAS, TComportement::ErreurRegle},
             {HttpSaisieClientLeger_Absence, TComportement::HorsException}})
      Service->EnregistrerSaisie(genre, std::make_unique<THttpSaisieEssai>(*Service, comportement, Prof, Temoin));
    Appelant.IdentConnexion = 5;
    Appelant.Statut = AutoriseConsult;
    Appelant.IdentUtilisateur = 102;
    Utilisateur->SetContexte(Appelant);
  }
  ~TSaisieEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); }

  static constexpr TypeGenreRessource Salle_ = Salle;
  uint32_t Ressource(TypeGenreRessource genre, const std::string& nom) {
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeRessource r;
      Xi->XiRessource->InitialiserArticleDeGenre(r, genre);
      r.Nom = nom;
      n = Xi->XiRessource->CreerArticle(r);
    });
    return n;
  }
  TXiClientServeur_* TableDeGenre(TypeHttpRessourceInternet genre) {
    return Service->XmlDonnee()->Convertisseur(genre)->Table();
  }

  // The JSON header of an entry by a user (its "N" ciphered when the session is given).
  nlohmann::ordered_json Entete(int32_t saisie, int32_t espace, int32_t genre, uint32_t numero,
                                TCryptageXml* cryptage = nullptr) {
    nlohmann::ordered_json entete = {{"_Signature_", {{"Onglet", 3}}}};
    nlohmann::ordered_json infos = {{"Saisie", saisie}, {"Espace", espace}};
    if (cryptage) infos["Cryptage"] = *cryptage->SerialiserJSON();
    TXiClientServeur_* table = TableDeGenre(static_cast<TypeHttpRessourceInternet>(genre));
    const uint32_t ident = numero ? table->IdentDeNumero(numero) : 9999;
    infos["Utilisateur"] = {
        {"G", genre}, {"N", cryptage ? cryptage->ChiffrementIdent(ident, table->NomTable()) : std::to_string(ident)}};
    entete["InfosSaisie"] = infos;
    return entete;
  }
  static std::string Requete(const std::string& texteD, const std::string& typeD = "22") {
    TXmlUtilitaireDonnee doc;
    TNoeudXml racine = doc.CreerRacine("Saisies");
    TNoeudXml d = TXmlUtilitaire::CreerNoeudTexte(racine, "D", texteD);
    if (!typeD.empty()) d.SetAttribut("T", typeD);
    return doc.Str();
  }
  std::string Traiter(const std::string& requete) {
    TRef<IResultat> r;
    AppelEnTransaction(*Xi, [&] { r = Service->TraiterSaisiesNet(requete, nullptr); });
    EXPECT_TRUE(r);
    EXPECT_NE(dynamic_cast<TResultatSaisieHttp*>(r.get()), nullptr);
    return r ? r->GetTexte() : std::string();
  }
  std::string Traiter(const nlohmann::ordered_json& entete) { return Traiter(Requete(entete.dump())); }
  std::string NomProf() { return Xi->XiRessource->Contenu(Prof)->Nom; }
  void VerifierRestaure() {
    EXPECT_EQ(Utilisateur->GetContexte(), Appelant);
    EXPECT_EQ(Service->XmlDonnee()->Cryptage(), nullptr);
  }

  TRef<TSourceUtilisateursEssai> Source;
  TRef<TGestionUtilisateurConnecte> Utilisateur;
  std::map<uint32_t, TypeClientIP> Connexions;
  TRef<TGardeAppelsDistants> Garde;
  TRef<TServiceZadadAva> Service;
  TTemoin Temoin;
  TypeContexteUtilisateurConnecte Appelant;
  uint32_t Prof = 0, Salle = 0, Eleve = 0, Personnel = 0, Administratif = 0, AdministratifSansOriginal = 0;
};

std::string Critique(int32_t niveau, const std::string& message) {
  return R"({"Reponse":{},"Erreur_Saisie":true,"Erreur_Critique":{"G":)" + std::to_string(niveau) + R"(,"L":")" +
         message + R"("}})";
}

TEST(ServiceZadadAva, RefusDeLEnteteAvecLeurRapport) {
  TSaisieEssai e;
  TCryptageXml session(7, true, true);
  nlohmann::ordered_json sansInfos = e.Entete(0, 0, 0, e.Prof);
  sansInfos.erase("InfosSaisie");
  nlohmann::ordered_json sansSignature = e.Entete(0, 0, 0, e.Prof);
  sansSignature.erase("_Signature_");
  nlohmann::ordered_json chiffreFaux = e.Entete(0, 0, 0, e.Prof, &session);
  chiffreFaux["InfosSaisie"]["Utilisateur"]["N"] = "0000ABCDEF12";
  const struct {
    const char* Cas;
    std::string Requete;
    std::string Rapport;
  } cas[] = {
      {"genre 9 sans traitement", TSaisieEssai::Requete(e.Entete(9, 0, 0, e.Prof).dump()),
       Critique(1, "Type de saisie non connue !")},
      {"D sans T", TSaisieEssai::Requete(e.Entete(0, 0, 0, e.Prof).dump(), ""),
       Critique(1, "Noeud C_Xml_Signature non trouvé")},
      {"D de type 3", TSaisieEssai::Requete(e.Entete(0, 0, 0, e.Prof).dump(), "3"),
       Critique(1, "Noeud C_Xml_Signature non trouvé")},
      {"D sans objet JSON", TSaisieEssai::Requete("[1,2]"), Critique(1, "Noeud C_Xml_Signature non trouvé")},
      {"pas de D", "<Saisies/>", Critique(1, "Noeud C_Xml_Signature non trouvé")},
      {"sans _Signature_", TSaisieEssai::Requete(sansSignature.dump()),
       Critique(1, "Noeud C_Xml_Signature non trouvé")},
      {"sans InfosSaisie", TSaisieEssai::Requete(sansInfos.dump()),
       Critique(1, "Noeud C_InfosSaisie_Racine non trouvé")},
      {"Saisie 14", TSaisieEssai::Requete(e.Entete(14, 0, 0, e.Prof).dump()),
       Critique(1, "Type de saisie non renseigné !")},
      {"Espace 13", TSaisieEssai::Requete(e.Entete(0, 13, 0, e.Prof).dump()),
       Critique(1, "Genre Espace de saisie non renseigné !")},
      {"utilisateur inconnu", TSaisieEssai::Requete(e.Entete(0, 0, 0, 0).dump()),
       Critique(1, "Utilisateur incorrect !")},
      {"salle donnée pour un enseignant", TSaisieEssai::Requete(e.Entete(0, 0, 0, e.Salle).dump()),
       Critique(1, "Utilisateur incorrect !")},
      {"étudiant depuis l'espace enseignants", TSaisieEssai::Requete(e.Entete(0, 0, 2, e.Eleve).dump()),
       Critique(1, "GenreUtilisateur incorrect !")},
      {"référence chiffrée qui ne se déchiffre pas", TSaisieEssai::Requete(chiffreFaux.dump()),
       Critique(2, "DeChiffrementIdent")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(e.Traiter(c.Requete), c.Rapport);
    e.VerifierRestaure();
  }
  EXPECT_EQ(e.Temoin.Appels, 0);
}

TEST(ServiceZadadAva, IssuesDesTraitements) {
  TSaisieEssai e;
  // Nothing written: exactly the empty answer.
  EXPECT_EQ(e.Traiter(e.Entete(HttpSaisieClientLeger_MotDePasse, 0, 0, e.Prof)), R"({"Reponse":{}})");
  EXPECT_EQ(e.Temoin.NumeroUtilisateur, e.Prof);
  EXPECT_EQ(e.Temoin.GenreUtilisateur, RessourceInternetEnseignants);
  // A row changed, then a failure: rolled back, level 0 with the message.
  EXPECT_EQ(e.Traiter(e.Entete(HttpSaisieClientLeger_Indisponibilite, 0, 0, e.Prof)),
            Critique(0, "échec après écriture"));
  EXPECT_EQ(e.NomProf(), "Prof");
  // A rule broken: rolled back, failed without level or message.
  EXPECT_EQ(e.Traiter(e.Entete(HttpSaisieClientLeger_IdentifiantCAS, 0, 0, e.Prof)),
            R"({"Reponse":{},"Erreur_Saisie":true})");
  EXPECT_EQ(e.NomProf(), "Prof");
  // Every item cancelled: committed, with the (empty) message list.
  EXPECT_EQ(e.Traiter(e.Entete(HttpSaisieClientLeger_ReservationDeSalle, 0, 0, e.Prof)),
            R"({"Reponse":{},"Messages_Erreur":[]})");
  EXPECT_EQ(e.NomProf(), "Gardé");
  // A required element missing.
  EXPECT_EQ(e.Traiter(e.Entete(HttpSaisieClientLeger_Programme, 0, 0, e.Prof)), Critique(1, "Erreur xml"));
  e.VerifierRestaure();
}

TEST(ServiceZadadAva, ExceptionHorsHierarchieRestaureEtAnnule) {
  TSaisieEssai e;
  TCryptageXml session(3, false, true);
  EXPECT_THROW(e.Traiter(e.Entete(HttpSaisieClientLeger_Absence, 7, 6, e.Administratif, &session)), std::runtime_error);
  EXPECT_EQ(e.Temoin.Appels, 1);
  EXPECT_TRUE(e.Temoin.AvecCryptage);
  EXPECT_EQ(e.NomProf(), "Prof");
  e.VerifierRestaure();
}

// Each space admits only the users of its genre; the guests', reception, timetable and panel spaces none.
TEST(ServiceZadadAva, EspaceEtGenreDeLUtilisateur) {
  TSaisieEssai e;
  const std::map<TypeHttpRessourceInternet, uint32_t> utilisateurs = {
      {RessourceInternetEnseignants, e.Prof},
      {RessourceInternetEtudiants, e.Eleve},
      {RessourceInternetAdministratifs, e.Administratif},
      {RessourceInternetPersonnel, e.Personnel}};
  const TypeHttpRessourceInternet attendu[] = {
      RessourceInternetEnseignants, RessourceInternetEtudiants,      RessourceInternetAucune,
      RessourceInternetAucune,      RessourceInternetAucune,         RessourceInternetEnseignants,
      RessourceInternetEtudiants,   RessourceInternetAdministratifs, RessourceInternetPersonnel,
      RessourceInternetPersonnel,   RessourceInternetAucune,         RessourceInternetAucune,
      RessourceInternetAucune};
  for (int32_t espace = 0; espace <= 12; ++espace) {
    SCOPED_TRACE(espace);
    for (const auto& [genre, numero] : utilisateurs) {
      const std::string rapport = e.Traiter(e.Entete(HttpSaisieClientLeger_MotDePasse, espace, genre, numero));
      EXPECT_EQ(rapport, genre == attendu[espace] ? R"({"Reponse":{}})" : Critique(1, "GenreUtilisateur incorrect !"));
    }
  }
}

TEST(ServiceZadadAva, ContexteDesAdministratifsEtChiffrement) {
  TSaisieEssai e;
  // A teacher keeps the caller's context.
  EXPECT_EQ(e.Traiter(e.Entete(HttpSaisieClientLeger_MotDePasse, 0, 0, e.Prof)), R"({"Reponse":{}})");
  EXPECT_EQ(e.Temoin.Contexte, e.Appelant);
  EXPECT_FALSE(e.Temoin.AvecCryptage);
  // An administrative user with a copy runs as its user-base user, under the session's ciphering.
  TCryptageXml session(11, true, true);
  EXPECT_EQ(e.Traiter(e.Entete(HttpSaisieClientLeger_MotDePasse, 7, 6, e.Administratif, &session)),
            R"({"Reponse":{}})");
  EXPECT_EQ(e.Temoin.Contexte.IdentUtilisateur, 104u);
  EXPECT_EQ(e.Temoin.Contexte.IdentConnexion, 0);
  EXPECT_EQ(e.Temoin.Contexte.Statut, AutoriseModif);
  EXPECT_TRUE(e.Temoin.AvecCryptage);
  EXPECT_EQ(e.Temoin.NumeroUtilisateur, e.Administratif);
  e.VerifierRestaure();
  // Without an original: nobody, with no rights.
  EXPECT_EQ(e.Traiter(e.Entete(HttpSaisieClientLeger_MotDePasse, 7, 6, e.AdministratifSansOriginal)),
            R"({"Reponse":{}})");
  EXPECT_EQ(e.Temoin.Contexte.IdentUtilisateur, 0u);
  EXPECT_EQ(e.Temoin.Contexte.Statut, NonAutorise);
  e.VerifierRestaure();
  // A decimal reference while the session ciphers does not decipher.
  nlohmann::ordered_json clair = e.Entete(HttpSaisieClientLeger_MotDePasse, 0, 0, e.Prof, &session);
  clair["InfosSaisie"]["Utilisateur"]["N"] = std::to_string(e.Xi->XiRessource->IdentDeNumero(e.Prof));
  EXPECT_EQ(e.Traiter(clair), Critique(2, "DeChiffrementIdent"));
  e.VerifierRestaure();
}

// From the network only a logged connection of the web front end is admitted; in the process every caller is.
TEST(ServiceZadadAva, GardeParGenreDeProcessus) {
  TSaisieEssai e;
  TypeClientIP http;
  http.GenreClient = GP_ServeurHttp;
  http.Statut = AutoriseConsult;
  TypeClientIP client = http;
  client.GenreClient = GP_Client;
  TypeClientIP nonLogue = http;
  nonLogue.Statut = NonAutorise;
  e.Connexions = {{5, http}, {6, client}, {7, nonLogue}};
  TRef<IServiceZadadAva> distant = ClientOctets<IServiceZadadAva>(&e.Liste);
  const std::string requete = TSaisieEssai::Requete(e.Entete(HttpSaisieClientLeger_MotDePasse, 0, 0, e.Prof).dump());
  for (int32_t connexion : {5, 6, 7, 8}) {
    SCOPED_TRACE(connexion);
    e.Appelant.IdentConnexion = connexion;
    e.Utilisateur->SetContexte(e.Appelant);
    e.Temoin.Appels = 0;
    TRef<IResultat> r;
    auto appel = [&] { AppelEnTransaction(*e.Xi, [&] { r = distant->TraiterSaisiesNet(requete, nullptr); }); };
    if (connexion == 5) {
      appel();
      ASSERT_TRUE(r);
      EXPECT_EQ(r->GetTexte(), R"({"Reponse":{}})");
      EXPECT_EQ(e.Temoin.Appels, 1);
    } else {
      EXPECT_THROW(appel(), EResultatAnnulation);
      EXPECT_EQ(e.Temoin.Appels, 0);
      // In the process, the same caller passes.
      EXPECT_EQ(e.Traiter(requete), R"({"Reponse":{}})");
    }
    e.VerifierRestaure();
  }
}

TEST(ServiceZadadAva, TexteQuiNEstPasDuXml) {
  TSaisieEssai e;
  EXPECT_THROW(e.Traiter(std::string("<Saisies><D T=\"22\">")), Exception);
  e.VerifierRestaure();
  EXPECT_EQ(e.Temoin.Appels, 0);
}

TEST(ResultatSaisieHttp, AllerRetourBinaire) {
  InitialiserResultatSaisieHttp();
  TRef<IResultat> r(CreerRef<TResultatSaisieHttp>(R"({"Reponse":{"é":1}})"));
  TMemoryStream flux;
  {
    TBinaryFormatter f(nullptr, false, &flux);
    f.EcrireInterface(r.get(), TFSTout::Format());
  }
  flux.SetPosition(0);
  TBinaryFormatter f(nullptr, false, &flux);
  TRef<IResultat> relu = Supports<IResultat>(f.LireInterface(TFSTout::Format(), TResultat::ClasseStatique()));
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->GetTexte(), R"({"Reponse":{"é":1}})");
}

}  // namespace
}  // namespace korvo::tests
