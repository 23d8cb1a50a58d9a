// The base users screen's content without a window: rows in group then user order, the group of users without
// profile only when some user has none, the guest login neither listed nor offered, a copy whose user is gone (not
// on the network, its hint), the default user first, the menu's items by selection, the replacement candidates.
#include "ServeurGraphique/Ecrans/ReglesGestionConflitsBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvo {
namespace {

TCopieUtilisateurConflit Copie(uint32_t numero, const std::string& libelle, const std::string& groupe,
                               bool reseau = true, const std::string& identifiant = "LOGIN") {
  TCopieUtilisateurConflit c;
  c.Numero = numero;
  c.Libelle = libelle;
  c.NomGroupe = groupe;
  c.ExisteSurReseau = reseau;
  c.Identifiant = reseau ? identifiant : "";
  return c;
}

std::vector<std::string> Noms(const TAffichageGestionConflitsBase& t) {
  std::vector<std::string> noms;
  for (int32_t l = 0; const TypeAffichageGestionConflitsBase* r = t.Ligne(l); ++l) noms.push_back(r->NomAdministre);
  return noms;
}

TEST(ReglesGestionConflitsBase, LignesEtOrdre) {
  TAffichageGestionConflitsBase t;
  const std::vector<TCopieGroupeConflit> groupes{{1, "Professeurs", true, false}, {2, "Administration", true, true}};
  std::vector<TCopieUtilisateurConflit> copies{Copie(10, "M. DUPONT Jean", "Professeurs"),
                                               Copie(11, "Mme MARTIN Anne", "Administration"),
                                               Copie(12, "M. INVITE", "Professeurs", true, "INV")};
  copies.push_back(Copie(13, "Administrateur", ""));
  copies.back().UtilisateurParDefaut = true;
  t.Remplir(copies, groupes);
  // Every user has a group: no row for users without profile; the guest is not listed.
  EXPECT_EQ(Noms(t), (std::vector<std::string>{"Administrateur", "Administration", "Mme MARTIN Anne", "Professeurs",
                                               "M. DUPONT Jean"}));
  EXPECT_TRUE(t.Ligne(1)->CocheModifiant);

  // A user without group and one whose copied user was deleted from the user base.
  copies.push_back(Copie(14, "M. SANS Groupe", ""));
  copies.push_back(Copie(15, "M. PARTI Paul", ""));
  copies.back().ExisteSurReseau = false;
  copies.back().Proprietaire = true;
  t.Remplir(copies, groupes);
  const std::vector<std::string> noms = Noms(t);
  ASSERT_EQ(noms.size(), 8u);
  EXPECT_EQ(noms[5], "Sans profil d'utilisation");
  EXPECT_EQ(noms[6], "M. PARTI Paul");
  const TypeAffichageGestionConflitsBase& parti = *t.Ligne(6);
  EXPECT_FALSE(parti.CocheReseau);
  EXPECT_TRUE(parti.CocheProprietaire);
  EXPECT_EQ(HintGestionConflitsBase(parti, false),
            "M. PARTI Paul existe dans la base alors qu'il n'existe plus en tant qu'utilisateur du réseau.");
  EXPECT_TRUE(EstGroupeSansProfil(*t.Ligne(5)));
  EXPECT_EQ(HintGestionConflitsBase(*t.Ligne(5), true),
            "Libellé permettant de regrouper les utilisateurs de la base sans profil d'utilisation");
  EXPECT_EQ(HintGestionConflitsBase(*t.Ligne(4), false), "");
  EXPECT_EQ(HintGestionConflitsBase(*t.Ligne(4), true), "M. DUPONT Jean");
  EXPECT_NE(t.ChercherAdministre({User, 15}), 0u);
  EXPECT_EQ(t.ChercherAdministre({User, 12}), 0u);

  // Candidates: on the network, not the guest.
  std::vector<uint32_t> candidats;
  for (const auto& c : CandidatsRemplacement(copies)) candidats.push_back(c.Numero);
  EXPECT_EQ(candidats, (std::vector<uint32_t>{10, 11, 13, 14}));
}

TEST(ReglesGestionConflitsBase, ElementsDuMenu) {
  TypeAffichageGestionConflitsBase proprietaire{{User, 1}, "A", "G", "A", true, true, true, false};
  TypeAffichageGestionConflitsBase parti{{User, 2}, "B", "G", "B", false, false, false, false};
  TypeAffichageGestionConflitsBase groupe{{Grp, 3}, "G", "G", "", true, true, false, true};
  const auto etats = [](const std::vector<TElementMenuConflit>& elements) {
    std::string s;
    for (const auto& e : elements) s += std::string(e.Visible ? "V" : "-") + (e.Actif ? "A" : "-") + " ";
    return s;
  };
  EXPECT_EQ(ElementsMenuGestionConflitsBase({proprietaire}, false).size(), 6u);
  EXPECT_EQ(ElementsMenuGestionConflitsBase({proprietaire}, false)[0].Libelle, "Transférer ses données à ...");
  EXPECT_EQ(etats(ElementsMenuGestionConflitsBase({proprietaire}, false)), "VA -- VA VA VA VA ");
  EXPECT_EQ(etats(ElementsMenuGestionConflitsBase({parti}, true)), "-- VA V- -- V- -- ");
  EXPECT_EQ(etats(ElementsMenuGestionConflitsBase({groupe}, false)), "-- -- -A -- -A -- ");
  // The scan stops at the first row that makes both a user and a row off the network: the owner after it is not
  // read for the transfer.
  EXPECT_EQ(DerniereLigneExaminee({parti, proprietaire}), 0);
  EXPECT_EQ(etats(ElementsMenuGestionConflitsBase({parti, proprietaire}, false)), "-- V- V- -- V- -- ");
  EXPECT_EQ(DerniereLigneExaminee({groupe, proprietaire}), 1);
  EXPECT_EQ(etats(ElementsMenuGestionConflitsBase({groupe, proprietaire}, false)), "VA -- VA -- VA -- ");
}

}  // namespace
}  // namespace korvo
