// The course entries of the web client on a small planning with the real course service: the rights of each space
// (the web publication's permissions for teachers, the profile's rights for the secretariat), creation, the change
// kinds, deletion, the placement refused on its diagnoses, and the room requests of a course; through the data-entry
// service with per-table ciphering for the reports, and the handler alone for the refusals' texts.
#include "http/clientweb/SupHttpSaisiesCours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SaisiesWebEssai.h"
#include "planning/schema/TableZK_DemandeReservation.h"

namespace korvo::tests {
namespace {

class SaisieCours : public SaisiesWeb {
 protected:
  SaisieCours() { Handler = Cours.get(); }
  std::unique_ptr<THttpSaisieCours> Cours{
      std::make_unique<THttpSaisieCours>(e.Xi.get(), Service->Utilitaires(), Service->XmlDonnee())};
};

const D kSemaines = D::Intervalle(1, 10);

TEST_F(SaisieCours, DroitsDesEspaces) {
  const uint32_t cours = CoursPlace(kSemaines, 12);
  const uint64_t empreinte = e.Empreinte();
  auto creer = [&](TNoeudXml r) { Creation(r, 2, 2, kSemaines); };
  auto deplacer = [&](TNoeudXml r) {
    TXmlUtilitaireProduit::CreerInteger(Modification(r, cours, kSemaines, kSemaines), "Place", 14);
  };
  auto supprimer = [&](TNoeudXml r) { Item(r, XmlEtatNoeud_Suppression, cours, kSemaines); };
  const struct {
    const char* Cas;
    TPermissions Permissions;
    TRemplir Remplir;
    std::string Texte;
  } cas[] = {
      {"création interdite", {false, true, true, true, false}, creer, "Creation de cours non autorisée"},
      {"modification interdite", {true, false, true, true, false}, deplacer, "Modification de cours non autorisée"},
      {"suppression interdite", {true, true, false, true, false}, supprimer, "Suppression de cours non autorisée"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    Permettre(c.Permissions);
    const nlohmann::json r = SaisirProf(c.Remplir);
    EXPECT_TRUE(Echec(r));
    EXPECT_EQ(r["Messages_Erreur"], Messages({1}));
    EXPECT_EQ(RefusProf(c.Remplir), c.Texte);
  }
  Permettre(TPermissions{});
  EXPECT_EQ(e.Empreinte(), empreinte);
  EXPECT_EQ(Cours->Droits([&] {
    TParametresHttpSaisie p(nullptr);
    p.GenreEspace = HttpEspace_Enseignants;
    return p;
  }()),
            THttpSaisieCours::DroitCreation | THttpSaisieCours::DroitModification | THttpSaisieCours::DroitSuppression |
                THttpSaisieCours::DroitReservation);

  // A teacher who is not among the course's resources over the weeks of origin.
  const uint32_t autre = CoursPlace(kSemaines, 22, {Autre});
  auto deplacerAutre = [&](TNoeudXml r) {
    TXmlUtilitaireProduit::CreerInteger(Modification(r, autre, kSemaines, kSemaines), "Place", 24);
  };
  EXPECT_EQ(SaisirProf(deplacerAutre)["Messages_Erreur"], Messages({4}));
  EXPECT_EQ(RefusProf(deplacerAutre), "L'utilisateur n'est pas autorisé à modifier le cours");

  // The secretariat: its profile's rights; deletion refused without the right, the others granted.
  TypeDroitsProfilUtilisateur droits = EnsembleEnDroits(TousLesDroits());
  droits.SupprimerCours = false;
  const uint32_t secretaire = Secretaire(DroitsEnEnsemble(droits));
  const nlohmann::json r = Saisir(HttpEspace_Secretariat, RessourceInternetAdministratifs, secretaire, supprimer);
  EXPECT_TRUE(Echec(r));
  EXPECT_EQ(r["Messages_Erreur"], Messages({1}));
  EXPECT_TRUE(e.Existe(cours));
  // A copy without group has no right at all; other spaces neither.
  const uint32_t sansGroupe = CopieUtilisateur(Utilisateur(0));
  TParametresHttpSaisie p(nullptr);
  p.GenreEspace = HttpEspace_Secretariat;
  p.NumeroUtilisateur = sansGroupe;
  EXPECT_EQ(Cours->Droits(p), 0);
  p.GenreEspace = HttpEspace_Etudiants;
  EXPECT_EQ(Cours->Droits(p), 0);
}

TEST_F(SaisieCours, CreationProtegeeEtPlacee) {
  const nlohmann::json r = SaisirProf([&](TNoeudXml racine) {
    TNoeudXml c = Creation(racine, 3, 2, kSemaines);
    Reference(c, "Promotion", e.Xi->XiRessource, Classe6A, XmlEtatNoeud_Creation);
    TXmlUtilitaireProduit::CreerString(c, "Memo", "Apporter le compas");
  });
  ASSERT_FALSE(Echec(r)) << r.dump();
  ASSERT_NE(DernierCours, 0u);
  const TypeCours& c = e.Lire(DernierCours);
  EXPECT_EQ(c.Place, 3);
  EXPECT_EQ(c.Duree, 2);
  EXPECT_EQ(c.Etat, Pose);
  EXPECT_EQ(c.DomaineCours, kSemaines);
  EXPECT_EQ(c.Protection, AccesProtege);
  EXPECT_EQ(c.Proprietaire, CopieProf);
  EXPECT_EQ(Memo(DernierCours), "Apporter le compas");
  const auto relations = e.Relations(DernierCours);
  ASSERT_EQ(relations.size(), 2u);
  EXPECT_EQ(relations[0].first, Prof);
  EXPECT_EQ(relations[1].first, Classe6A);

  // Without a single subject: refused, nothing created.
  const uint64_t empreinte = e.Empreinte();
  auto sansMatiere = [&](TNoeudXml racine) { Creation(racine, 3, 2, kSemaines, false); };
  EXPECT_TRUE(Echec(SaisirProf(sansMatiere)));
  EXPECT_EQ(RefusProf(sansMatiere), "Le cours n'a pas de matiere");
  EXPECT_EQ(e.Empreinte(), empreinte);
  // Locked weeks only: the item's weeks are empty.
  e.Verrouiller(kSemaines);
  EXPECT_EQ(RefusProf([&](TNoeudXml racine) { Creation(racine, 3, 2, kSemaines); }),
            "Domaine de traitement du cours vide !");
}

TEST_F(SaisieCours, PlacementRefuseSurSesDiagnostics) {
  // Another course of the teacher at place 5; the teacher unavailable on Monday's places 0 and 1 (weeks 1 to 10).
  CoursPlace(kSemaines, 5, {Prof});
  TypeResultatModificationDisponibilite resultat = RMI_OK;
  AppelEnTransaction(*e.Xi, [&] {
    std::ignore = Ressources->AjouterUneDisponibilite(Prof, GRDisponibilite, kSemaines, 0, 0, 0, 1, resultat);
  });
  const struct {
    const char* Cas;
    int32_t Place;
    bool Forcer;
    std::string Texte;
  } cas[] = {
      {"indisponible, sans forçage", 0, false, "Le cours est occupé (diagno rouge)"},
      {"indisponible, avec forçage", 0, true, ""},
      {"occupé, sans forçage", 5, false, "Le cours est occupé"},
      {"occupé, avec forçage", 5, true, "Le cours est occupé"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TPermissions p;
    p.Invalide = c.Forcer;
    Permettre(p);
    auto creer = [&](TNoeudXml racine) { Creation(racine, c.Place, 1, kSemaines); };
    EXPECT_EQ(RefusProf(creer), c.Texte);
    const nlohmann::json r = SaisirProf(creer);
    EXPECT_EQ(Echec(r), !c.Texte.empty());
    if (!c.Texte.empty()) EXPECT_EQ(r["Messages_Erreur"], Messages({4}));
  }
  // A group of two rooms that two courses already take at place 7: saturated for a third, refused even for the
  // secretariat, which always places over warnings.
  const uint32_t groupe = e.SalleMultiple("G");
  CoursPlace(kSemaines, 7, {groupe});
  CoursPlace(kSemaines, 7, {groupe});
  const uint32_t secretaire = Secretaire(TousLesDroits());
  auto saturer = [&](TNoeudXml racine) {
    Reference(Creation(racine, 7, 1, kSemaines), "Salle", e.Xi->XiRessource, groupe, XmlEtatNoeud_Creation);
  };
  EXPECT_EQ(Refus(HttpEspace_Secretariat, RessourceInternetAdministratifs, secretaire, saturer), "Le cours est occupé");
  EXPECT_EQ(Saisir(HttpEspace_Secretariat, RessourceInternetAdministratifs, secretaire, saturer)["Messages_Erreur"],
            Messages({4}));
  // Past the two courses (places 7 and 8) the secretariat's course is created with its room.
  EXPECT_EQ(Refus(HttpEspace_Secretariat, RessourceInternetAdministratifs, secretaire,
                  [&](TNoeudXml racine) {
                    Reference(Creation(racine, 9, 1, kSemaines), "Salle", e.Xi->XiRessource, groupe,
                              XmlEtatNoeud_Creation);
                  }),
            "");
}

TEST_F(SaisieCours, GenresDeModification) {
  const uint32_t cours = CoursPlace(kSemaines, 12);
  // Place alone.
  ASSERT_FALSE(Echec(SaisirProf([&](TNoeudXml racine) {
    TXmlUtilitaireProduit::CreerInteger(Modification(racine, cours, kSemaines, kSemaines), "Place", 14);
  }))) << Dernier.dump();
  EXPECT_EQ(e.Lire(DernierCours).Place, 14);
  // The same end, weeks unchanged: the length changes from the start (place 13, length 3).
  ASSERT_FALSE(Echec(SaisirProf([&](TNoeudXml racine) {
    TNoeudXml c = Modification(racine, DernierCours, kSemaines, kSemaines);
    TXmlUtilitaireProduit::CreerInteger(c, "Place", 13);
    TXmlUtilitaireProduit::CreerInteger(c, "Duree", 3);
  }))) << Dernier.dump();
  EXPECT_EQ(e.Lire(DernierCours).Place, 13);
  EXPECT_EQ(e.Lire(DernierCours).Duree, 3);
  // Memo alone.
  ASSERT_FALSE(Echec(SaisirProf([&](TNoeudXml racine) {
    TXmlUtilitaireProduit::CreerString(Modification(racine, DernierCours, kSemaines, kSemaines), "Memo", "Salle B");
  }))) << Dernier.dump();
  EXPECT_EQ(Memo(DernierCours), "Salle B");
  // Several kinds: place, length, a resource and the memo together.
  ASSERT_FALSE(Echec(SaisirProf([&](TNoeudXml racine) {
    TNoeudXml c = Modification(racine, DernierCours, kSemaines, kSemaines);
    TXmlUtilitaireProduit::CreerInteger(c, "Place", 21);
    TXmlUtilitaireProduit::CreerInteger(c, "Duree", 2);
    TXmlUtilitaireProduit::CreerString(c, "Memo", "Salle C");
    Reference(c, "Enseignant", e.Xi->XiRessource, Autre, XmlEtatNoeud_Creation);
    Reference(c, "Promotion", e.Xi->XiRessource, Classe6A, XmlEtatNoeud_Suppression);
    // Rooms are no teacher's to change: ignored.
    Reference(c, "Salle", e.Xi->XiRessource, SalleA, XmlEtatNoeud_Creation);
  }))) << Dernier.dump();
  const TypeCours& c = e.Lire(DernierCours);
  EXPECT_EQ(c.Place, 21);
  EXPECT_EQ(c.Duree, 2);
  EXPECT_EQ(Memo(DernierCours), "Salle C");
  std::vector<uint32_t> ressources;
  for (const auto& [r, d] : e.Relations(DernierCours)) ressources.push_back(r);
  EXPECT_EQ(ressources, (std::vector<uint32_t>{Prof, Autre}));

  // Weeks that would split the course in two: refused, the course keeps its weeks and place.
  auto scinder = [&](TNoeudXml racine) {
    TXmlUtilitaireProduit::CreerInteger(Modification(racine, DernierCours, D::Intervalle(1, 5), kSemaines), "Place",
                                        30);
  };
  EXPECT_EQ(SaisirProf(scinder)["Messages_Erreur"], Messages({4}));
  EXPECT_EQ(RefusProf(scinder), "Erreur modification domaine cours");
  EXPECT_EQ(e.Lire(DernierCours).DomaineCours, kSemaines);
  EXPECT_EQ(e.Lire(DernierCours).Place, 21);

  // A parent course and a course not placed are refused with their texts.
  const std::vector<uint32_t> famille = e.Famille();
  const uint32_t nonPlace = e.Cours(kSemaines, {Prof}, {kSemaines});
  const struct {
    uint32_t Cours;
    std::string Texte;
  } refus[] = {{famille[0], "Erreur : modification de cours père"},
               {nonPlace, "Erreur : modification de cours non placé"}};
  for (const auto& r : refus) {
    SCOPED_TRACE(r.Texte);
    auto remplir = [&](TNoeudXml racine) {
      TXmlUtilitaireProduit::CreerInteger(Modification(racine, r.Cours, kSemaines, kSemaines), "Place", 30);
    };
    EXPECT_EQ(r.Cours == famille[0]
                  ? Refus(HttpEspace_Secretariat, RessourceInternetAdministratifs, Secretaire(TousLesDroits()), remplir)
                  : RefusProf(remplir),
              r.Texte);
  }
}

TEST_F(SaisieCours, SuppressionSansCoursDansLaReponse) {
  const uint32_t cours = CoursPlace(kSemaines, 12);
  const nlohmann::json r =
      SaisirProf([&](TNoeudXml racine) { Item(racine, XmlEtatNoeud_Suppression, cours, kSemaines); });
  ASSERT_FALSE(Echec(r)) << r.dump();
  EXPECT_FALSE(r["Reponse"].contains("Cours"));
  EXPECT_FALSE(e.Existe(cours));
  // A course protected for another owner is not the teacher's to delete.
  const uint32_t protege = CoursPlace(kSemaines, 14);
  e.Ecrire(protege, [&](TypeCours& c) {
    c.Protection = AccesProtege;
    c.Proprietaire = CopieUtilisateur(0);
  });
  EXPECT_EQ(RefusProf([&](TNoeudXml racine) { Item(racine, XmlEtatNoeud_Suppression, protege, kSemaines); }),
            "Suppression de cours non autorisée");
}

TEST_F(SaisieCours, DemandesDeSalle) {
  const uint32_t cours = CoursPlace(kSemaines, 12);
  uint32_t propre = 0, etrangere = 0;
  AppelEnTransaction(*e.Xi, [&] {
    TypeDemandeReservation d;
    d.GenreDemandeur = ddrProfesseur;
    d.NumeroDemandeur = Autre;
    d.NumeroCours = cours;
    etrangere = e.Xi->XiDemandeReservation->CreerArticle(d);
    d.NumeroDemandeur = Prof;
    propre = e.Xi->XiDemandeReservation->CreerArticle(d);
  });
  const nlohmann::json r = SaisirProf([&](TNoeudXml racine) {
    TNoeudXml c = Item(racine, XmlEtatNoeud_Aucun, cours, kSemaines);
    TNoeudXml nouvelle = Reference(c, "Demande", e.Xi->XiDemandeReservation, 0, XmlEtatNoeud_Creation);
    Reference(nouvelle, "Salle", e.Xi->XiRessource, SalleA);
    Reference(c, "Demande", e.Xi->XiDemandeReservation, etrangere, XmlEtatNoeud_Suppression);
    Reference(c, "Demande", e.Xi->XiDemandeReservation, propre, XmlEtatNoeud_Suppression);
  });
  ASSERT_FALSE(Echec(r)) << r.dump();
  EXPECT_EQ(r["Messages_Erreur"], nlohmann::json::array());
  EXPECT_EQ(DernierCours, cours);
  // The request created for the course and its room; the foreign one cancelled as an item, the own one withdrawn.
  EXPECT_EQ(e.Demandes->Cours, cours);
  EXPECT_EQ(e.Demandes->Salles, std::vector<uint32_t>{SalleA});
  EXPECT_EQ(e.Demandes->Etats, std::vector<uint32_t>{propre});
  EXPECT_EQ(e.Xi->XiDemandeReservation->Contenu(propre)->EtatDemande, tdrDemandeAnnulee);
  EXPECT_EQ(e.Xi->XiDemandeReservation->Contenu(etrangere)->EtatDemande, tdrDemandeAttente);
  // Without the booking permission, a request is a cancelled item with message 1.
  Permettre({true, true, true, false, false});
  const nlohmann::json sans = SaisirProf([&](TNoeudXml racine) {
    TNoeudXml c = Item(racine, XmlEtatNoeud_Aucun, cours, kSemaines);
    Reference(c, "Demande", e.Xi->XiDemandeReservation, 0, XmlEtatNoeud_Creation);
  });
  EXPECT_FALSE(Echec(sans));
  EXPECT_EQ(sans["Messages_Erreur"], Messages({1}));
}

}  // namespace
}  // namespace korvo::tests
