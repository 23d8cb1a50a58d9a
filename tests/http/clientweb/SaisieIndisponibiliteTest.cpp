// The availability and room-booking entries of the web client with the real resource service: grid cells turned
// into ranges, the weeks a teacher may change from the web (consultation period, minimum delay), the genres the
// secretariat may change, a refusal midway, the day-part declarations against the teacher's records (and a
// randomised run of them, lunch managed or not), and the withdrawal of one's own room requests.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SaisiesWebEssai.h"
#include "http/clientweb/SupHttpSaisiesIndisponibilite.h"
#include "http/clientweb/SupHttpSaisiesIndisponibilitesEnGrille.h"
#include "http/clientweb/SupHttpSaisiesReservationDeSalle.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Eleve.h"
#include "serialisation/Valeurs/Type_RessourceEx.h"

namespace korvo::tests {
namespace {

constexpr int32_t kPlaces = 10;  // per day, Monday to Friday

class SaisieDisponibilites : public SaisiesWeb {
 protected:
  SaisieDisponibilites() {
    AppelEnTransaction(*e.Xi, [&] {
      e.Xi->ParametresTemps->SetPremiereDate(TDateTime(46000.0));
      e.Xi->ParametresDemiPension->SetPlaceDemiJournee(5);
      e.Xi->ParametresDemiPension->SetDebut(4);
      e.Xi->ParametresDemiPension->SetFin(6);
      e.Xi->ParametresDemiPension->SetGenresRessources(GenreEnEnsemble(ProfesseurEx));
    });
    // The teachers' space's default consultation period.
    EcrirePublication("PeriodeConsultationIndispos", THttpChaine::TypeDomaineToString(TypeDomaine::Intervalle(1, 52)),
                      TypeHttpDomaine);
  }
  void DemiPension(bool AGeree) {
    AppelEnTransaction(*e.Xi, [&] { e.Xi->ParametresDemiPension->SetActivation(AGeree); });
  }
  // Whether the resource is unavailable (or wished, GRVoeu) at that place of the week in that week.
  bool Marque(uint32_t ARessource, int32_t ASemaine, int32_t APlaceSemaine,
              TypeGenreDisponibilite AGenre = GRDisponibilite) {
    for (uint32_t n : e.Xi->XiDisponibiliteRessource->ListeDeRessource(ARessource)) {
      const TypeDisponibiliteRessource& d = *e.Xi->XiDisponibiliteRessource->Contenu(n);
      if (d.Genre == AGenre && d.DomaineDisponibilite.Contient(ASemaine) && d.PlaceDebut <= APlaceSemaine &&
          APlaceSemaine <= d.PlaceFin)
        return true;
    }
    return false;
  }
  // The weeks in which the resource is unavailable at that place of the week.
  TypeDomaine Semaines(uint32_t ARessource, int32_t APlaceSemaine, TypeGenreDisponibilite AGenre = GRDisponibilite) {
    TypeDomaine d;
    for (int32_t s = 1; s <= NombreSemainesAnnee; ++s)
      if (Marque(ARessource, s, APlaceSemaine, AGenre)) d.AjouterSemaine(s);
    return d;
  }
  // Through the resource service, which keeps a resource's records apart place by place.
  void Enregistrement(uint32_t ARessource, int32_t ADebut, int32_t AFin, const TypeDomaine& ASemaines) {
    TypeResultatModificationDisponibilite resultat = RMI_OK;
    std::ignore = Ressources->AjouterUneDisponibilite(ARessource, GRDisponibilite, ASemaines, ADebut / kPlaces,
                                                      ADebut / kPlaces, ADebut % kPlaces, AFin % kPlaces, resultat);
  }
  void Effacer(uint32_t ARessource) {
    for (uint32_t n : e.Xi->XiDisponibiliteRessource->ListeDeRessource(ARessource))
      e.Xi->XiDisponibiliteRessource->Supprimer(n);
  }
  static void Cellules(TNoeudXml ARacine, const char* ANom, std::initializer_list<uint32_t> ACellules) {
    TypeEnsembleCardinal c;
    for (uint32_t n : ACellules) c.Add(n);
    TXmlUtilitaireProduit::CreerEnsembleCardinal(ARacine, ANom, c);
  }
  // A grid entry on the weeks adding the unavailable cells (the three other sets empty).
  static TRemplir Grille(const TypeDomaine& ASemaines, std::initializer_list<uint32_t> ADispoAjout) {
    return [=](TNoeudXml r) {
      TXmlUtilitaireProduit::CreerDomaine(r, "domaine", ASemaines);
      Cellules(r, "DispoAjout", ADispoAjout);
      Cellules(r, "VoeuAjout", {});
      Cellules(r, "DispoSupp", {});
      Cellules(r, "VoeuSupp", {});
    };
  }
  // A day-part declaration of one day and part.
  static TRemplir Declaration(int32_t AJour, int32_t APartie, const TypeDomaine& AIndispo,
                              const TypeDomaine& APartiel) {
    return [=](TNoeudXml r) {
      TNoeudXml j = TXmlUtilitaire::AjouterNoeud(r, "Jour");
      j.SetAttribut("G", std::to_string(AJour));
      TNoeudXml p = TXmlUtilitaire::AjouterNoeud(j, "PartieJour");
      p.SetAttribut("G", std::to_string(APartie));
      TXmlUtilitaireProduit::CreerDomaine(p, "Indisponibilite", AIndispo);
      TXmlUtilitaireProduit::CreerDomaine(p, "PartiellementIndisponibilite", APartiel);
    };
  }
  void EcrirePublication(const std::string& ANom, const std::string& AValeur, uint8_t AType) {
    AppelEnTransaction(*e.Xi, [&] {
      TXiPublicationSurInternet& pub = *e.Xi->XiPublicationSurInternet;
      TypePublicationSurInternet v;
      v.IdentPere = pub.Contenu(EspaceProf)->Ident;
      v.Nom = ANom;
      v.TypeVariable = AType;
      v.Valeur = AValeur;
      if (const uint32_t existant = pub.Chercher(v.IdentPere, ANom, 0)) {
        v.Ident = pub.Contenu(existant)->Ident;
        pub.ModifierArticle(existant, v);
      } else {
        pub.CreerArticle(v);
      }
    });
  }

  std::unique_ptr<THttpSaisieIndisponibilitesEnGrille> EnGrille{
      std::make_unique<THttpSaisieIndisponibilitesEnGrille>(e.Xi.get(), Service->Utilitaires(), Service->XmlDonnee())};
  std::unique_ptr<THttpSaisieIndisponibilite> ParPartie{
      std::make_unique<THttpSaisieIndisponibilite>(e.Xi.get(), Service->Utilitaires(), Service->XmlDonnee())};
  std::unique_ptr<THttpSaisiesReservationDeSalle> Reservations{
      std::make_unique<THttpSaisiesReservationDeSalle>(e.Xi.get(), Service->Utilitaires(), Service->XmlDonnee())};
};

TEST(SaisieIndisponibilitesEnGrille, CellulesEnPlages) {
  TypeEnsembleCardinal c;
  // Column 1: places 0-2 and 4; column 2: a run to the last place; column 7 alone.
  for (uint32_t n : {1u, 2u, 3u, 5u, 18u, 19u, 20u, 61u}) c.Add(n);
  const std::vector<TypePlageGrille> attendu = {{0, 0, 2}, {0, 4, 4}, {1, 7, 9}, {6, 0, 0}};
  EXPECT_EQ(THttpSaisieIndisponibilitesEnGrille::Plages(c, kPlaces), attendu);
  EXPECT_TRUE(THttpSaisieIndisponibilitesEnGrille::Plages(TypeEnsembleCardinal(), kPlaces).empty());
}

TEST_F(SaisieDisponibilites, GrilleSemainesEtEspaces) {
  Handler = EnGrille.get();
  Genre = HttpSaisieClientLeger_IndisponibiliteEnGrille;
  // Locked weeks only.
  e.Verrouiller(TypeDomaine::Intervalle(1, 4));
  EXPECT_EQ(RefusProf(Grille(TypeDomaine::Intervalle(1, 4), {1})), "Domaine vide");
  e.Verrouiller(TypeDomaine());
  // From the teachers' space: the consultation period (weeks 1-20) and, with the delay of 2 weeks, the entry's week
  // (week 5) and the two after it are dropped.
  TypeDomaine periode = TypeDomaine::Intervalle(1, 20);
  EcrirePublication("PeriodeConsultationIndispos", THttpChaine::TypeDomaineToString(periode), TypeHttpDomaine);
  EcrirePublication("AvecDelaiMinSaisieIndispos", "true", TypeHttpBoolean);
  EcrirePublication("DelaiMinSaisieIndispos", "2", TypeHttpCardinal);
  const auto semaine5 = [](TParametresHttpSaisie& p) { p.DateSaisieServeurHttp = TDateTime(46000.0 + 4 * 7 + 2); };
  EXPECT_EQ(Refus(HttpEspace_Enseignants, RessourceInternetEnseignants, Prof,
                  Grille(TypeDomaine::Intervalle(1, 30), {1, 2, 12}), true, semaine5),
            "");
  const TypeDomaine attendu = TypeDomaine::Intervalle(1, 4) + TypeDomaine::Intervalle(8, 20);
  EXPECT_EQ(Semaines(Prof, 0), attendu);
  EXPECT_EQ(Semaines(Prof, 1), attendu);
  EXPECT_EQ(Semaines(Prof, 2), TypeDomaine());
  EXPECT_EQ(Semaines(Prof, kPlaces + 1), attendu);  // cell 12: Tuesday's place 1
  // Only the entry's weeks left: nothing editable.
  EXPECT_EQ(Refus(HttpEspace_Enseignants, RessourceInternetEnseignants, Prof,
                  Grille(TypeDomaine::Intervalle(5, 7), {1}), false, semaine5),
            "Domaine vide");

  // The secretariat changes the resource it looks at, of the genres allowed; a student is refused.
  const uint32_t secretaire = Secretaire(TousLesDroits());
  EXPECT_EQ(Refus(HttpEspace_Secretariat, RessourceInternetAdministratifs, secretaire,
                  Grille(TypeDomaine::Intervalle(1, 3), {3}), true,
                  [&](TParametresHttpSaisie& p) {
                    p.GenreRecherche = RessourceInternetSalles;
                    p.NumeroRecherche = SalleA;
                  }),
            "");
  EXPECT_EQ(Semaines(SalleA, 2), TypeDomaine::Intervalle(1, 3));
  EXPECT_EQ(Refus(HttpEspace_Secretariat, RessourceInternetAdministratifs, secretaire,
                  Grille(TypeDomaine::Intervalle(1, 3), {3}), false,
                  [&](TParametresHttpSaisie& p) {
                    p.GenreRecherche = RessourceInternetEtudiants;
                    p.NumeroRecherche = 1;
                  }),
            "Genre recherche incorrecte pour saisie des indispos");
  // Another space.
  EXPECT_EQ(Refus(HttpEspace_Etudiants, RessourceInternetEnseignants, Prof, Grille(TypeDomaine::Intervalle(1, 3), {3})),
            "Espace non autorisé");
  // A cell set missing: malformed.
  EXPECT_EQ(
      RefusProf([](TNoeudXml r) { TXmlUtilitaireProduit::CreerDomaine(r, "domaine", TypeDomaine::Intervalle(1, 3)); }),
      "Erreur xml");
}

TEST_F(SaisieDisponibilites, GrilleRefusEnCoursDeRoute) {
  Handler = EnGrille.get();
  Genre = HttpSaisieClientLeger_IndisponibiliteEnGrille;
  // The wish removal names Saturday, outside the five days of the grid: the service raises once the unavailability
  // removal passed. That removal stays, committed, with the empty message list; the wishes after it are not added.
  AppelEnTransaction(*e.Xi, [&] { Enregistrement(Prof, 0, 3, TypeDomaine::Intervalle(1, 10)); });
  auto remplir = [&](TNoeudXml racine) {
    TXmlUtilitaireProduit::CreerDomaine(racine, "domaine", TypeDomaine::Intervalle(1, 10));
    Cellules(racine, "DispoAjout", {});
    Cellules(racine, "VoeuAjout", {4});
    Cellules(racine, "DispoSupp", {1, 2});
    Cellules(racine, "VoeuSupp", {51});
  };
  // The handler alone: the cancellation is absorbed (its journal line aside), the report keeps the message list.
  EXPECT_EQ(RefusProf(remplir), "");
  EXPECT_EQ(Rapport, nlohmann::json::parse(R"({"Reponse":{},"Messages_Erreur":[]})"));
  const nlohmann::json r = SaisirProf(remplir);
  EXPECT_EQ(r, nlohmann::json::parse(R"({"Reponse":{},"Messages_Erreur":[]})"));
  EXPECT_EQ(Semaines(Prof, 0), TypeDomaine());
  EXPECT_EQ(Semaines(Prof, 1), TypeDomaine());
  EXPECT_EQ(Semaines(Prof, 2), TypeDomaine::Intervalle(1, 10));
  EXPECT_EQ(Semaines(Prof, 3, GRVoeu), TypeDomaine());
}

TEST_F(SaisieDisponibilites, ParPartieDeJournee) {
  Handler = ParPartie.get();
  Genre = HttpSaisieClientLeger_Indisponibilite;
  DemiPension(false);
  // Monday afternoon (places 5-9) unavailable in weeks 1-4, Monday places 5-6 in weeks 5-6.
  AppelEnTransaction(*e.Xi, [&] {
    Enregistrement(Prof, 5, 9, TypeDomaine::Intervalle(1, 4));
    Enregistrement(Prof, 5, 6, TypeDomaine::Intervalle(5, 6));
  });
  TypeDomaine complet, partiel;
  ParPartie->EtatPartie(Prof, 1, 2, complet, partiel);
  EXPECT_EQ(complet, TypeDomaine::Intervalle(1, 4));
  EXPECT_EQ(partiel, TypeDomaine::Intervalle(5, 6));
  // The same sets: nothing called, nothing changed.
  const uint64_t avant = e.Empreinte();
  EXPECT_FALSE(Echec(SaisirProf(Declaration(1, 2, complet, partiel))));
  EXPECT_EQ(e.Empreinte(), avant);
  // Lunch not managed: the part has no place, nothing changes.
  EXPECT_FALSE(Echec(SaisirProf(Declaration(1, 1, TypeDomaine::Intervalle(1, 52), TypeDomaine()))));
  EXPECT_EQ(e.Empreinte(), avant);
  // Both emptied: every editable week of the part freed; the locked weeks keep theirs.
  e.Verrouiller(TypeDomaine::Semaine(1));
  EXPECT_FALSE(Echec(SaisirProf(Declaration(1, 2, TypeDomaine(), TypeDomaine()))));
  for (int32_t p = 5; p < kPlaces; ++p) EXPECT_EQ(Semaines(Prof, p), TypeDomaine::Semaine(1)) << p;
  // Only from the teachers' spaces.
  e.Verrouiller(TypeDomaine());
  const uint32_t secretaire = Secretaire(TousLesDroits());
  EXPECT_EQ(Refus(HttpEspace_Secretariat, RessourceInternetAdministratifs, secretaire,
                  Declaration(1, 2, TypeDomaine::Intervalle(1, 52), TypeDomaine())),
            "Espace non autorisé");
}

// Random records, then a random declaration of one day part: among the editable weeks, those declared unavailable
// are fully so, those declared in neither set are free, and those declared only partly unavailable keep exactly
// the places they had.
TEST_F(SaisieDisponibilites, ParPartieAleatoire) {
  Handler = ParPartie.get();
  Genre = HttpSaisieClientLeger_Indisponibilite;
  std::mt19937_64 alea(20261219);
  auto semaines = [&] { return TypeDomaine::DepuisValeur(alea() & DomaineAnneeComplete.Valeur()); };
  for (int32_t cas = 0; cas < 2000; ++cas) {
    if (cas == 0) DemiPension(false);
    if (cas == 1000) DemiPension(true);
    AppelEnTransaction(*e.Xi, [&] {
      Effacer(Prof);
      const int32_t n = static_cast<int32_t>(alea() % 4);
      for (int32_t i = 0; i < n; ++i) {
        const int32_t jour = static_cast<int32_t>(alea() % 5);
        const int32_t a = static_cast<int32_t>(alea() % kPlaces);
        const int32_t b = a + static_cast<int32_t>(alea() % (kPlaces - a));
        Enregistrement(Prof, jour * kPlaces + a, jour * kPlaces + b, semaines());
      }
    });
    const int32_t jour = 1 + static_cast<int32_t>(alea() % 5);
    const int32_t partie = static_cast<int32_t>(alea() % 3);
    const TypeDomaine indispo = semaines();
    const TypeDomaine partiel = semaines() - indispo;
    const TypePlacesPartieJour places = ParPartie->PlacesPartie(partie);
    std::vector<TypeDomaine> avant;
    for (int32_t p = 0; p < kPlaces; ++p) avant.push_back(Semaines(Prof, (jour - 1) * kPlaces + p));
    SCOPED_TRACE("cas " + std::to_string(cas) + " jour " + std::to_string(jour) + " partie " + std::to_string(partie));
    ASSERT_EQ(Refus(HttpEspace_Enseignants, RessourceInternetEnseignants, Prof,
                    Declaration(jour, partie, indispo, partiel), true),
              "");
    for (int32_t p = 0; p < kPlaces; ++p) {
      const TypeDomaine apres = Semaines(Prof, (jour - 1) * kPlaces + p);
      if (places.EstVide() || p < places.Debut || p > places.Fin) {
        ASSERT_EQ(apres, avant[static_cast<size_t>(p)]) << "place " << p << " hors de la partie";
        continue;
      }
      ASSERT_EQ(apres * indispo, indispo) << "place " << p;
      ASSERT_TRUE((apres - indispo - partiel).EstVide()) << "place " << p;
      ASSERT_EQ(apres * partiel, avant[static_cast<size_t>(p)] * partiel) << "place " << p;
    }
  }
}

TEST_F(SaisieDisponibilites, RetraitDesDemandesDeSalle) {
  Handler = Reservations.get();
  Genre = HttpSaisieClientLeger_ReservationDeSalle;
  uint32_t propre = 0, etrangere = 0, attente = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeDemandeReservation d;
    d.GenreDemandeur = ddrProfesseur;
    d.NumeroDemandeur = Autre;
    etrangere = e.Xi->XiDemandeReservation->CreerArticle(d);
    d.NumeroDemandeur = Prof;
    propre = e.Xi->XiDemandeReservation->CreerArticle(d);
    attente = e.Xi->XiDemandeReservation->CreerArticle(d);
  });
  const nlohmann::json r = SaisirProf([&](TNoeudXml racine) {
    Reference(racine, "Demande", e.Xi->XiDemandeReservation, etrangere, XmlEtatNoeud_Modification);
    Reference(racine, "Demande", e.Xi->XiDemandeReservation, propre, XmlEtatNoeud_Modification);
    Reference(racine, "Demande", e.Xi->XiDemandeReservation, attente, XmlEtatNoeud_Aucun);
  });
  EXPECT_EQ(r, nlohmann::json::parse(R"({"Reponse":{},"Messages_Erreur":[]})"));
  EXPECT_EQ(e.Demandes->Etats, std::vector<uint32_t>{propre});
  EXPECT_EQ(e.Xi->XiDemandeReservation->Contenu(propre)->EtatDemande, tdrDemandeAnnulee);
  EXPECT_EQ(e.Xi->XiDemandeReservation->Contenu(etrangere)->EtatDemande, tdrDemandeAttente);
  EXPECT_EQ(e.Xi->XiDemandeReservation->Contenu(attente)->EtatDemande, tdrDemandeAttente);
  // A student: refused whole.
  EXPECT_EQ(Refus(HttpEspace_Etudiants, RessourceInternetEtudiants, 1, [](TNoeudXml) {}),
            "Genre utilisateur incorrect");
}

}  // namespace
}  // namespace korvo::tests
