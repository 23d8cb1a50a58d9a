// The grading entries through the data-entry service on a served planning: class 3A with two students, a grading
// service of 3A taught by Prof, a grading period of the class and the service.
#include "http/clientweb/SupHttpSaisiesNotes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SaisiesServiesEssai.h"
#include "http/clientweb/JSONUtilitaire.h"
#include "planning/entites/ServiceZK_NoteDEleve.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo::tests {
namespace {

class SaisiesNotes : public SaisiesServies {
 protected:
  SaisiesNotes() {
    AppelEnTransaction(*Xi, [&] {
      Classe3A = P->Ressource(korvo::Classe, "3A");
      Prof = P->Ressource(korvo::Professeur, "Prof");
      Autre = P->Ressource(korvo::Professeur, "Autre");
      for (const char* nom : {"E1", "E2"}) {
        Eleves.push_back(P->Eleve(nom));
        P->Sejour(Eleves.back(), Classe3A);
      }
      ServicePeriodeNotation(*Xi)->Creer("Trimestre", 0, {}, {}, Periode);
      uint32_t relation = 0;
      ServicePeriodeNotation(*Xi)->AjouterRessource(Periode, Classe3A, {}, {}, relation);
      ServiceServiceNotation(*Xi)->Creer(P->MatiereParDefaut, 0, {Classe3A}, {Prof}, ServiceNote);
      ServiceServiceNotation(*Xi)->AjouterPeriodeNotation(ServiceNote, Periode, relation);
    });
    Jour = Xi->ParametresTemps->GetPremiereDate() + 10;
  }
  TJSONUtilitaire& Json() { return Service->XmlDonnee()->UtilitaireJSON(); }
  nlohmann::ordered_json RefPeriode() {
    return Reference(RessourceInternetPeriodeNotation, Xi->XiPeriodeNotation, Periode);
  }
  nlohmann::ordered_json RefService(uint32_t AService) {
    return Reference(RessourceInternetServiceNotation, Xi->XiServiceNotation, AService);
  }
  nlohmann::ordered_json RefEleve(uint32_t AEleve) {
    return Reference(RessourceInternetEtudiants, Xi->XiEleve, AEleve);
  }
  // The grades' data of the service and period, with the assignments given.
  nlohmann::ordered_json Notes(const std::vector<nlohmann::ordered_json>& ADevoirs) {
    nlohmann::ordered_json d = {{"periode", RefPeriode()}, {"service", RefService(ServiceNote)}};
    d["listeDevoirs"] = ADevoirs;
    return d;
  }
  // An assignment item in that state (a reference when ADevoir is given), every setting written.
  nlohmann::ordered_json Devoir(int AEtat, uint32_t ADevoir = 0, bool AVerrouille = false) {
    nlohmann::ordered_json d = {{"E", AEtat}};
    if (ADevoir) d["N"] = std::to_string(Xi->XiDevoir->IdentDeNumero(ADevoir));
    TJSONUtilitaire::SetDateTime(&d, "date", true, Jour);
    Json().SetNote(&d, "coefficient", 100);
    TJSONUtilitaire::SetBoolean(&d, "verrouille", AVerrouille);
    TJSONUtilitaire::SetBoolean(&d, "commeUnBonus", false);
    TJSONUtilitaire::SetBoolean(&d, "commeUneNote", false);
    TJSONUtilitaire::SetString(&d, "commentaire", "DS1");
    Json().SetNote(&d, "bareme", 2000);
    TJSONUtilitaire::SetBoolean(&d, "ramenerSur20", true);
    TJSONUtilitaire::SetDateTime(&d, "datePublication", true, Jour + 2);
    return d;
  }
  // The grade the entry's text of the value stands for.
  uint16_t Lue(uint16_t ANote) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    Json().SetNote(&j, "v", ANote);
    TypeNote lue = 0;
    EXPECT_TRUE(Json().GetNote(&j, "v", lue));
    return lue;
  }
  nlohmann::ordered_json Note(uint32_t AEleve, uint16_t ANote) {
    nlohmann::ordered_json e = RefEleve(AEleve);
    Json().SetNote(&e, "note", ANote);
    return e;
  }
  std::string SaisirProf(TypeHttpSaisieClientLeger ASaisie, const nlohmann::ordered_json& ADonnees,
                         uint32_t AProf = 0) {
    return Saisir(ASaisie, HttpEspace_Enseignants, RessourceInternetEnseignants, AProf ? AProf : Prof, {}, nullptr,
                  ADonnees);
  }
  std::vector<uint32_t> Devoirs() { return Xi->XiDevoir->ChercherNumeros(ServiceNote); }
  // The grade of the student in the assignment, 0 when none.
  uint32_t NoteDe(uint32_t ADevoir, uint32_t AEleve) { return Xi->XiNoteDEleve->TrouverNote(ADevoir, AEleve); }
  uint32_t CreerDevoir(bool AVerrouille = false) {
    EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, Notes({Devoir(1, 0, AVerrouille)})), kSucces);
    const std::vector<uint32_t> d = Devoirs();
    return d.empty() ? 0 : d.back();
  }
  nlohmann::ordered_json Reference(TypeHttpRessourceInternet AGenre, TXiClientServeur_* ATable, uint32_t ANumero) {
    return {{"G", AGenre}, {"N", std::to_string(ATable->IdentDeNumero(ANumero))}};
  }
  TypeArrondi Arrondi() {
    TXiRelationRessourcePeriodeNotation& r = *Xi->XiRelationRessourcePeriodeNotation;
    return r.Contenu(r.TrouverRelation(Classe3A, Periode))->Arrondi;
  }
  // The results' entry from the teachers' space by the teacher.
  std::string SaisirResultat(const nlohmann::ordered_json& ADonnees) {
    return Saisir(HttpSaisieClientLeger_Resultat, HttpEspace_Enseignants, RessourceInternetEnseignants, Prof, {},
                  nullptr, ADonnees);
  }

  uint32_t Classe3A = 0, Prof = 0, Autre = 0, Periode = 0, ServiceNote = 0;
  std::vector<uint32_t> Eleves;
  TDateTime Jour{};
};

TEST_F(SaisiesNotes, ArrondiDesResultats) {
  nlohmann::ordered_json donnees = {
      {"periode", Reference(RessourceInternetPeriodeNotation, Xi->XiPeriodeNotation, Periode)},
      {"ressource", Reference(RessourceInternetDiplomes, Xi->XiRessource, Classe3A)}};
  // Without "arrondiEleve" nothing changes.
  EXPECT_EQ(SaisirResultat(donnees), kSucces);
  EXPECT_EQ(Arrondi(), PasDArrondi);
  TJSONUtilitaire::SetArrondi(&donnees, "arrondiEleve", PointSuperieur);
  EXPECT_EQ(SaisirResultat(donnees), kSucces);
  EXPECT_EQ(Arrondi(), PointSuperieur);
}

// No data, an unresolved period or resource, a resource of another table: refused, nothing changed.
TEST_F(SaisiesNotes, ResultatSansDonnees) {
  const std::string refus = kRefus;
  nlohmann::ordered_json complet = {
      {"periode", Reference(RessourceInternetPeriodeNotation, Xi->XiPeriodeNotation, Periode)},
      {"ressource", Reference(RessourceInternetDiplomes, Xi->XiRessource, Classe3A)}};
  TJSONUtilitaire::SetArrondi(&complet, "arrondiEleve", PointSuperieur);
  nlohmann::ordered_json sansPeriode = complet, sansRessource = complet, periodeInconnue = complet;
  sansPeriode.erase("periode");
  sansRessource.erase("ressource");
  periodeInconnue["periode"]["N"] = "999999";
  for (const nlohmann::ordered_json* d : {&sansPeriode, &sansRessource, &periodeInconnue}) {
    SCOPED_TRACE(d->dump());
    EXPECT_EQ(SaisirResultat(*d), refus);
    EXPECT_EQ(Arrondi(), PasDArrondi);
  }
  EXPECT_EQ(SaisirResultat(nullptr), refus);
  EXPECT_EQ(Arrondi(), PasDArrondi);
}

// A creation with every key creates the assignment; one missing "bareme" creates nothing and the entry succeeds.
TEST_F(SaisiesNotes, CreationDUnDevoir) {
  nlohmann::ordered_json sansBareme = Devoir(1);
  sansBareme.erase("bareme");
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, Notes({sansBareme})), kSucces);
  EXPECT_TRUE(Devoirs().empty());
  const uint32_t d = CreerDevoir();
  ASSERT_NE(d, 0u);
  const TypeDevoir& lu = *Xi->XiDevoir->Contenu(d);
  EXPECT_EQ(lu.Commentaire, "DS1");
  EXPECT_EQ(lu.Bareme, Lue(2000));
  EXPECT_TRUE(lu.RamenerSur20);
}

// The grades of an assignment: 65534 without a grade creates nothing, with one deletes it; another value creates or
// changes it.
TEST_F(SaisiesNotes, NotesDesEleves) {
  const uint32_t d = CreerDevoir();
  ASSERT_NE(d, 0u);
  const uint32_t e1 = Eleves[0], e2 = Eleves[1];
  auto saisir = [&](std::vector<nlohmann::ordered_json> ANotes) {
    nlohmann::ordered_json item = {{"E", 4}, {"N", std::to_string(Xi->XiDevoir->IdentDeNumero(d))}};
    item["listeEleves"] = ANotes;
    EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, Notes({item})), kSucces);
  };
  saisir({Note(e1, kNoteAucune), Note(e2, 1500)});
  EXPECT_EQ(NoteDe(d, e1), 0u);
  ASSERT_NE(NoteDe(d, e2), 0u);
  EXPECT_EQ(Xi->XiNoteDEleve->Contenu(NoteDe(d, e2))->Note, Lue(1500));
  saisir({Note(e2, 1200)});
  EXPECT_EQ(Xi->XiNoteDEleve->Contenu(NoteDe(d, e2))->Note, Lue(1200));
  saisir({Note(e2, kNoteAucune)});
  EXPECT_EQ(NoteDe(d, e2), 0u);
}

// A student's bonus per period; an assignment's periods for a resource from its states 0 and 2 (state 3 left out).
TEST_F(SaisiesNotes, BonusEtPeriodesDuPublic) {
  const uint32_t e1 = Eleves[0];
  nlohmann::ordered_json periode = RefPeriode();
  Json().SetNote(&periode, "bonusMalus", 150);
  nlohmann::ordered_json eleve = RefEleve(e1);
  eleve["listePeriodes"] = nlohmann::ordered_json::array({periode});
  nlohmann::ordered_json d = Notes({});
  d["listeEleves"] = nlohmann::ordered_json::array({eleve});
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, d), kSucces);
  const uint32_t lien = Xi->XiRelationPeriodeNotationServiceNotation->TrouverRelation(Periode, ServiceNote);
  const uint32_t bonus = Xi->XiRelationEleveServiceNotation->TrouverRelation(e1, lien);
  ASSERT_NE(bonus, 0u);
  EXPECT_EQ(Xi->XiRelationEleveServiceNotation->Contenu(bonus)->Bonus, Lue(150));

  const uint32_t devoir = CreerDevoir();
  ASSERT_NE(devoir, 0u);
  TXiRelationDevoirRessourcePeriodeNotation& relations = *Xi->XiRelationDevoirRessourcePeriodeNotation;
  AppelEnTransaction(*Xi, [&] {
    for (uint32_t n : relations.ChercherParNumeroDevoir(devoir)) relations.Supprimer(n);
  });
  for (int etat : {3, 2}) {
    SCOPED_TRACE(etat);
    nlohmann::ordered_json p = RefPeriode();
    p["E"] = etat;
    nlohmann::ordered_json classe = Reference(RessourceInternetDiplomes, Xi->XiRessource, Classe3A);
    classe["listePeriodes"] = nlohmann::ordered_json::array({p});
    nlohmann::ordered_json item = {{"E", 4}, {"N", std::to_string(Xi->XiDevoir->IdentDeNumero(devoir))}};
    item["listePublic"] = nlohmann::ordered_json::array({classe});
    EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, Notes({item})), kSucces);
    EXPECT_EQ(relations.TrouverRelation(devoir, Classe3A, Periode) != 0, etat == 2);
  }
}

// A locked assignment gets only its publication date and its lock.
TEST_F(SaisiesNotes, DevoirVerrouille) {
  const uint32_t d = CreerDevoir(true);
  ASSERT_NE(d, 0u);
  ASSERT_TRUE(Xi->XiDevoir->Contenu(d)->Verrouille);
  nlohmann::ordered_json m = Devoir(2, d, true);
  TJSONUtilitaire::SetDateTime(&m, "date", true, Jour + 5);
  TJSONUtilitaire::SetString(&m, "commentaire", "Changé");
  TJSONUtilitaire::SetDateTime(&m, "datePublication", true, Jour + 7);
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, Notes({m})), kSucces);
  const TypeDevoir& lu = *Xi->XiDevoir->Contenu(d);
  EXPECT_EQ(lu.Commentaire, "DS1");
  EXPECT_EQ(lu.DateDevoir, Jour);
  EXPECT_EQ(lu.DatePublication, Jour + 7);
  EXPECT_TRUE(lu.Verrouille);
  // Unlocked by the entry, the other settings apply.
  TJSONUtilitaire::SetBoolean(&m, "verrouille", false);
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, Notes({m})), kSucces);
  EXPECT_EQ(Xi->XiDevoir->Contenu(d)->Commentaire, "Changé");
  EXPECT_FALSE(Xi->XiDevoir->Contenu(d)->Verrouille);
}

// Another teacher, a student, an unknown service: nothing changes and the entry succeeds.
TEST_F(SaisiesNotes, DroitsSurLeService) {
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, Notes({Devoir(1)}), Autre), kSucces);
  EXPECT_TRUE(Devoirs().empty());
  EXPECT_EQ(Saisir(HttpSaisieClientLeger_Notes, HttpEspace_Etudiants, RessourceInternetEtudiants, Eleves[0], {},
                   nullptr, Notes({Devoir(1)})),
            kSucces);
  EXPECT_TRUE(Devoirs().empty());
  nlohmann::ordered_json inconnu = Notes({Devoir(1)});
  inconnu["service"]["N"] = "999999";
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, inconnu), kSucces);
  EXPECT_TRUE(Devoirs().empty());
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, nullptr), kRefus);
}

// A sub-service is graded only when its parent lets its sub-services be; nothing is done in a period closed for the
// service's class.
TEST_F(SaisiesNotes, SousServiceEtPeriodeCloturee) {
  uint32_t sousService = 0, lien = 0;
  AppelEnTransaction(*Xi, [&] {
    ServiceServiceNotation(*Xi)->Creer(P->MatiereParDefaut, ServiceNote, {Classe3A}, {Prof}, sousService);
    ServiceServiceNotation(*Xi)->AjouterPeriodeNotation(sousService, Periode, lien);
  });
  ASSERT_NE(sousService, 0u);
  nlohmann::ordered_json d = Notes({Devoir(1)});
  d["service"] = RefService(sousService);
  auto devoirs = [&] { return Xi->XiDevoir->ChercherNumeros(sousService).size(); };
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, d), kSucces);
  EXPECT_EQ(devoirs(), 0u);
  AppelEnTransaction(*Xi, [&] {
    TypeServiceNotation pere = *Xi->XiServiceNotation->Contenu(ServiceNote);
    pere.OptionsBulletin.AppreciationParSousService = true;
    Xi->XiServiceNotation->ModifierArticle(ServiceNote, pere);
  });
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, d), kSucces);
  EXPECT_EQ(devoirs(), 1u);
  // The period closed for the class.
  AppelEnTransaction(*Xi, [&] { ServicePeriodeNotation(*Xi)->ModifierClotureDeRessource(Periode, Classe3A, true); });
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, Notes({Devoir(1)})), kSucces);
  EXPECT_TRUE(Devoirs().empty());
}

// Each settings key of the service applies its own setting for the period (the coefficient of a top-level service
// on every period linked to it); the optional flag on the service itself.
TEST_F(SaisiesNotes, ParametresDuService) {
  using R = TypeRelationPeriodeNotationServiceNotation;
  auto relation = [&]() -> const R& {
    return *Xi->XiRelationPeriodeNotationServiceNotation->Contenu(
        Xi->XiRelationPeriodeNotationServiceNotation->TrouverRelation(Periode, ServiceNote));
  };
  struct Cas {
    const char* Cle;
    std::function<void(nlohmann::ordered_json&)> Ecrire;
    std::function<bool()> Applique;
  };
  const std::vector<Cas> cas{
      {"moyenneParSousMatiere",
       [&](nlohmann::ordered_json& j) {
         TJSONUtilitaire::SetBoolean(&j, "moyenneParSousMatiere", !relation().MoyenneParSousMatiere);
       },
       nullptr},
      {"avecBonusMalus", [&](nlohmann::ordered_json& j) { TJSONUtilitaire::SetBoolean(&j, "avecBonusMalus", true); },
       [&] { return relation().AvecBonus; }},
      {"ponderationNotePlusHaute",
       [&](nlohmann::ordered_json& j) { Json().SetNote(&j, "ponderationNotePlusHaute", 300); },
       [&] { return relation().CoefficientNoteHaute == Lue(300); }},
      {"ponderationNotePlusBasse",
       [&](nlohmann::ordered_json& j) { Json().SetNote(&j, "ponderationNotePlusBasse", 200); },
       [&] { return relation().CoefficientNoteBasse == Lue(200); }},
      {"arrondiEleve",
       [&](nlohmann::ordered_json& j) { TJSONUtilitaire::SetArrondi(&j, "arrondiEleve", PointSuperieur); },
       [&] { return relation().Arrondi == PointSuperieur; }},
      {"arrondiClasse",
       [&](nlohmann::ordered_json& j) { TJSONUtilitaire::SetArrondi(&j, "arrondiClasse", DemiPointSuperieur); },
       [&] { return relation().ArrondiMoyClasseGroupe == DemiPointSuperieur; }},
      {"coefficient", [&](nlohmann::ordered_json& j) { Json().SetNote(&j, "coefficient", 512); },
       [&] { return relation().CoefficientService == Lue(512); }},
      {"facultatif", [&](nlohmann::ordered_json& j) { TJSONUtilitaire::SetBoolean(&j, "facultatif", true); },
       [&] { return Xi->XiServiceNotation->Contenu(ServiceNote)->Facultatif; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Cle);
    const bool avant = relation().MoyenneParSousMatiere;
    nlohmann::ordered_json d = Notes({});
    c.Ecrire(d["service"]);
    EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Notes, d), kSucces);
    EXPECT_TRUE(c.Applique ? c.Applique() : relation().MoyenneParSousMatiere != avant);
  }
}

// The secretariat works under its own user: a profile without the assignments' right is refused by the service,
// the refusal skipped (the entry succeeds, nothing made); with the right the assignment is made.
TEST_F(SaisiesNotes, SecretariatSelonSonProfil) {
  auto copie = [&](const TypeEnsembleDroits& ADroits) {
    const uint32_t utilisateur = Utilisateur(Groupe(GA_Modif, DroitsEnTableauOctets(ADroits)));
    uint32_t n = 0;
    AppelEnTransaction(*Xi, [&] {
      TypeCopieUtilisateur c;
      c.NoOriginal = utilisateur;
      c.Nom = "Secrétaire " + std::to_string(utilisateur);
      n = Xi->XiCopieUtilisateur->CreerArticle(c);
    });
    return n;
  };
  TypeEnsembleDroits sansDevoirs = TousLesDroits();
  sansDevoirs.Retirer(46);  // DroitGererDevoirs
  for (const auto& [droits, cree] : {std::pair{sansDevoirs, false}, std::pair{TousLesDroits(), true}}) {
    SCOPED_TRACE(cree);
    EXPECT_EQ(Saisir(HttpSaisieClientLeger_Notes, HttpEspace_Secretariat, RessourceInternetAdministratifs,
                     copie(droits), {}, nullptr, Notes({Devoir(1)})),
              kSucces);
    EXPECT_EQ(Devoirs().size(), cree ? 1u : 0u);
  }
}

// Grading services without a class looked at: a teacher creates no top-level service but a sub-service of his own
// service, and sets his service's settings for the period; the secretariat creates and deletes a top-level one.
TEST_F(SaisiesNotes, ServicesDeNotation) {
  auto element = [&](int AEtat) {
    nlohmann::ordered_json s = {{"E", AEtat}};
    s["matiere"] = Reference(RessourceInternetMatiere, Xi->XiMatiere, P->MatiereParDefaut);
    nlohmann::ordered_json prof = Reference(RessourceInternetEnseignants, Xi->XiRessource, Prof);
    prof["E"] = 1;
    nlohmann::ordered_json classe = Reference(RessourceInternetDiplomes, Xi->XiRessource, Classe3A);
    classe["E"] = 1;
    s["listeProfesseurs"] = nlohmann::ordered_json::array({prof});
    s["listePublic"] = nlohmann::ordered_json::array({classe});
    return s;
  };
  auto services = [&] { return Xi->XiServiceNotation->Numeros().Items().size(); };
  auto saisir = [&](TypeHttpEspace AEspace, TypeHttpRessourceInternet AGenre, uint32_t AUtilisateur,
                    const std::vector<nlohmann::ordered_json>& AServices, bool AModules = false) {
    nlohmann::ordered_json d = nlohmann::ordered_json::object();
    d[AModules ? "ListeModules" : "ListeServices"] = AServices;
    nlohmann::ordered_json signature = nullptr;
    if (AModules) signature = {{"Recherche", Reference(RessourceInternetDiplomes, Xi->XiRessource, Classe3A)}};
    return Saisir(
        HttpSaisieClientLeger_ServicesDeNotation, AEspace, AGenre, AUtilisateur,
        [&](TNoeudXml ARacine) {
          TXmlUtilitaire::AjouterNoeud(ARacine, "periode")
              .SetAttribut("N", std::to_string(Xi->XiPeriodeNotation->IdentDeNumero(Periode)));
        },
        nullptr, d, signature);
  };
  const size_t avant = services();
  EXPECT_EQ(saisir(HttpEspace_Enseignants, RessourceInternetEnseignants, Prof, {element(1)}), kSucces);
  EXPECT_EQ(services(), avant);
  // A sub-service under his own service, and his service's settings.
  nlohmann::ordered_json sien = RefService(ServiceNote);
  sien["E"] = 2;
  TJSONUtilitaire::SetBoolean(&sien, "avecBonusMalus", true);
  sien["listeSousServices"] = nlohmann::ordered_json::array({element(1)});
  EXPECT_EQ(saisir(HttpEspace_Enseignants, RessourceInternetEnseignants, Prof, {sien}), kSucces);
  EXPECT_EQ(services(), avant + 1);
  EXPECT_NE(Xi->XiRelationServicesNotation->TrouverParNumeroFils(Xi->XiServiceNotation->Numeros().Items().back()), 0u);
  EXPECT_TRUE(Xi->XiRelationPeriodeNotationServiceNotation
                  ->Contenu(Xi->XiRelationPeriodeNotationServiceNotation->TrouverRelation(Periode, ServiceNote))
                  ->AvecBonus);
  // Another teacher: nothing.
  EXPECT_EQ(saisir(HttpEspace_Enseignants, RessourceInternetEnseignants, Autre, {sien}), kSucces);
  EXPECT_EQ(services(), avant + 1);
  // The secretariat with every right creates a top-level service, then deletes it.
  const uint32_t utilisateur = UtilisateurTousDroits(GA_Modif);
  uint32_t copie = 0;
  AppelEnTransaction(*Xi, [&] {
    TypeCopieUtilisateur c;
    c.NoOriginal = utilisateur;
    c.Nom = "Secrétariat";
    copie = Xi->XiCopieUtilisateur->CreerArticle(c);
  });
  EXPECT_EQ(saisir(HttpEspace_Secretariat, RessourceInternetAdministratifs, copie, {element(1)}), kSucces);
  ASSERT_EQ(services(), avant + 2);
  const uint32_t cree = Xi->XiServiceNotation->Numeros().Items().back();
  EXPECT_EQ(Xi->XiRelationServicesNotation->TrouverParNumeroFils(cree), 0u);
  nlohmann::ordered_json suppression = RefService(cree);
  suppression["E"] = 3;
  EXPECT_EQ(saisir(HttpEspace_Secretariat, RessourceInternetAdministratifs, copie, {suppression}), kSucces);
  EXPECT_EQ(services(), avant + 1);

  // With the class looked at: a module created with a service in it, then deleted after its services.
  auto modules = [&] { return Xi->XiModuleNotation->Numeros().Items().size(); };
  nlohmann::ordered_json module = {{"E", 1}, {"L", "Sciences"}};
  module["listeServices"] = nlohmann::ordered_json::array({element(1)});
  const size_t modulesAvant = modules();
  EXPECT_EQ(saisir(HttpEspace_Secretariat, RessourceInternetAdministratifs, copie, {module}, true), kSucces);
  ASSERT_EQ(modules(), modulesAvant + 1);
  ASSERT_EQ(services(), avant + 2);
  const uint32_t numeroModule = Xi->XiModuleNotation->Numeros().Items().back();
  EXPECT_EQ(Xi->XiModuleNotation->Contenu(numeroModule)->Libelle, "Sciences");
  // A teacher changes no module.
  nlohmann::ordered_json renomme = Reference(RessourceInternetAucune, Xi->XiModuleNotation, numeroModule);
  renomme.erase("G");
  renomme["E"] = 2;
  renomme["L"] = "Autre";
  EXPECT_EQ(saisir(HttpEspace_Enseignants, RessourceInternetEnseignants, Prof, {renomme}, true), kSucces);
  EXPECT_EQ(Xi->XiModuleNotation->Contenu(numeroModule)->Libelle, "Sciences");
  EXPECT_EQ(saisir(HttpEspace_Secretariat, RessourceInternetAdministratifs, copie, {renomme}, true), kSucces);
  EXPECT_EQ(Xi->XiModuleNotation->Contenu(numeroModule)->Libelle, "Autre");
  nlohmann::ordered_json supprime = renomme;
  supprime["E"] = 3;
  EXPECT_EQ(saisir(HttpEspace_Secretariat, RessourceInternetAdministratifs, copie, {supprime}, true), kSucces);
  EXPECT_EQ(modules(), modulesAvant);
}

// Appraisals: state 1 creates on the period-service relation, state 2 changes the text or, empty, deletes, state 3
// deletes; the "listeServices" form names the student once.
TEST_F(SaisiesNotes, Appreciations) {
  const uint32_t e1 = Eleves[0];
  const uint32_t relation = Xi->XiRelationPeriodeNotationServiceNotation->TrouverRelation(Periode, ServiceNote);
  ASSERT_NE(relation, 0u);
  auto parEleves = [&](nlohmann::ordered_json AAppreciation) {
    nlohmann::ordered_json e = RefEleve(e1);
    e["appreciation"] = AAppreciation;
    const nlohmann::ordered_json d = {{"periode", RefPeriode()},
                                      {"service", RefService(ServiceNote)},
                                      {"listeEleves", nlohmann::ordered_json::array({e})}};
    EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Appreciations, d), kSucces);
  };
  auto parServices = [&](nlohmann::ordered_json AAppreciation) {
    nlohmann::ordered_json s = RefService(ServiceNote);
    s["appreciation"] = AAppreciation;
    const nlohmann::ordered_json d = {
        {"periode", RefPeriode()}, {"eleve", RefEleve(e1)}, {"listeServices", nlohmann::ordered_json::array({s})}};
    EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Appreciations, d), kSucces);
  };
  auto appreciations = [&] { return Xi->XiAppreciation->ChercherNumeros(relation); };
  auto ref = [&](int AEtat, uint32_t A, const std::string& L) {
    return nlohmann::ordered_json{{"E", AEtat}, {"N", std::to_string(Xi->XiAppreciation->IdentDeNumero(A))}, {"L", L}};
  };
  for (const auto& saisir : std::vector<std::function<void(nlohmann::ordered_json)>>{parEleves, parServices}) {
    saisir({{"E", 1}, {"L", "Bon travail"}});
    ASSERT_EQ(appreciations().size(), 1u);
    const uint32_t a = appreciations().front();
    EXPECT_EQ(Xi->XiAppreciation->Contenu(a)->Intitule, "Bon travail");
    EXPECT_EQ(Xi->XiAppreciation->Contenu(a)->NumeroEleve, e1);
    saisir(ref(2, a, "Très bon travail"));
    EXPECT_EQ(Xi->XiAppreciation->Contenu(a)->Intitule, "Très bon travail");
    saisir(ref(2, a, ""));
    EXPECT_TRUE(appreciations().empty());
    saisir({{"E", 1}, {"L", "Encore"}});
    ASSERT_EQ(appreciations().size(), 1u);
    saisir(ref(3, appreciations().front(), ""));
    EXPECT_TRUE(appreciations().empty());
  }
  // Another teacher: nothing.
  nlohmann::ordered_json e = RefEleve(e1);
  e["appreciation"] = {{"E", 1}, {"L", "Non"}};
  EXPECT_EQ(SaisirProf(HttpSaisieClientLeger_Appreciations,
                       {{"periode", RefPeriode()},
                        {"service", RefService(ServiceNote)},
                        {"listeEleves", nlohmann::ordered_json::array({e})}},
                       Autre),
            kSucces);
  EXPECT_TRUE(appreciations().empty());
}

}  // namespace
}  // namespace korvo::tests
