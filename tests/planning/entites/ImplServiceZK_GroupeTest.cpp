// The group service: its contract after the resource service's, creation, the compatibility of a component (a class
// twice, a TD whose class is in the group), the genre checks of both moves, a transfer undone whole, and remote
// callers held to the modification guard.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CopiesUtilisateursEssai.h"
#include "CoursEssai.h"
#include "DeclarationsEssai.h"
#include "PartitionsGroupesEssai.h"

namespace korvo::tests {
namespace {

TEST(ServiceGroupe, Contrat) {
  TPartitionsGroupesEssai e;
  EXPECT_TRUE(e.Liste.ProxyRecense(IServiceGroupe::IID));
  EXPECT_EQ(IServiceGroupe::IID.EnChaine(), "{49E4D733-8DBF-4F74-802A-9A08FB2734DD}");
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceGroupe>();
  ASSERT_EQ(info->GetNombreMethodes(), 68);
  const std::map<int32_t, std::string> places = {
      {3, "CreerRessource"},     {63, "ModifierTelephoneTableau"}, {64, "Creer"},
      {65, "AjouterComposante"}, {66, "SoustraireComposante"},     {67, "TransfererComposante"}};
  for (const auto& [indice, nom] : places) EXPECT_EQ(info->GetInfoMethodeDIndice(indice)->FNom, nom);
  VerifierDeclarationsNumeros(info.get(), {{"CreerRessource", "ANumeroPartition", e.Xi->XiPartition},
                                           {"Creer", "ANumeroCree", e.Xi->XiRessource},
                                           {"AjouterComposante", "ANumeroRessource", e.Xi->XiRessource},
                                           {"AjouterComposante", "ANumeroGroupe", e.Xi->XiRessource},
                                           {"SoustraireComposante", "ANumeroRessource", e.Xi->XiRessource},
                                           {"SoustraireComposante", "ANumeroGroupe", e.Xi->XiRessource},
                                           {"TransfererComposante", "ANumeroGroupeOrigine", e.Xi->XiRessource},
                                           {"TransfererComposante", "ANumeroComposante", e.Xi->XiRessource},
                                           {"TransfererComposante", "ANumeroGroupeDestinataire", e.Xi->XiRessource}});
}

struct TGroupeEssai : TPartitionsGroupesEssai {
  uint32_t NouveauGroupe(const std::string& ANom) {
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { Groupes->Creer("", ANom, 0, 7, n); }), "");
    return n;
  }
  std::string Ajouter(uint32_t AComposante, uint32_t AGroupe) {
    return Refus([&] { Groupes->AjouterComposante(AComposante, AGroupe); });
  }
  uint32_t Classe6A = NouvelleClasse("6A");
  uint32_t Classe6B = NouvelleClasse("6B");
  uint32_t TD6A = Creer(TD, "6A-1", PartitionNommee(Classe6A, ""));
  uint32_t Prof = Ressource(Professeur, "Martin");
  uint32_t G = NouveauGroupe("Ensemble");
};

// Added in order to the group that holds 6A already (each row sees the rows before it).
TEST(ServiceGroupe, CompatibiliteDesComposantes) {
  TGroupeEssai e;
  EXPECT_EQ(e.Lire(e.G).Genre, korvo::Groupe);
  EXPECT_EQ(e.Ajouter(e.Classe6A, e.G), "");
  struct TCas {
    const char* Quoi;
    uint32_t Composante;
    uint32_t Groupe;
    std::string Refus;
  };
  for (const TCas& c : std::vector<TCas>{
           {"la classe une seconde fois", e.Classe6A, e.G, "TResultatBaseCreationImpossible"},
           {"un TD dont la classe y est", e.TD6A, e.G, "TResultatBaseCreationImpossible"},
           {"un professeur", e.Prof, e.G, "TResultatBaseContexteIncorrect"},
           {"dans une classe", e.Classe6B, e.Classe6A, "TResultatBaseContexteIncorrect"},
           {"le groupe en lui-même", e.G, e.G, "TResultatBaseContexteIncorrect"},
           {"une autre classe", e.Classe6B, e.G, ""},
       }) {
    SCOPED_TRACE(c.Quoi);
    const std::string avant = e.Empreinte();
    EXPECT_EQ(e.Ajouter(c.Composante, c.Groupe), c.Refus);
    if (!c.Refus.empty()) EXPECT_EQ(e.Empreinte(), avant);
  }
  EXPECT_EQ(e.Composantes(e.G), (std::vector<uint32_t>{e.Classe6A, e.Classe6B}));
}

// A wrong genre of either is refused (a teacher out of a real group, a class out of a class); a component leaves.
TEST(ServiceGroupe, SoustractionGenres) {
  TGroupeEssai e;
  ASSERT_EQ(e.Ajouter(e.Classe6A, e.G), "");
  const std::string avant = e.Empreinte();
  struct TCas {
    uint32_t Composante;
    uint32_t Groupe;
  };
  for (const TCas& c : std::vector<TCas>{{e.Prof, e.G}, {e.Classe6A, e.Classe6B}, {e.Prof, e.Classe6B}}) {
    EXPECT_EQ(e.Refus([&] { e.Groupes->SoustraireComposante(c.Composante, c.Groupe); }),
              "TResultatBaseContexteIncorrect");
    EXPECT_EQ(e.Empreinte(), avant);
  }
  EXPECT_EQ(e.Refus([&] { e.Groupes->SoustraireComposante(e.Classe6A, e.G); }), "");
  EXPECT_TRUE(e.Composantes(e.G).empty());
}

// A transfer moves the component; one whose addition fails leaves it in its group and the base as it was.
TEST(ServiceGroupe, TransfertToutOuRien) {
  TGroupeEssai e;
  const uint32_t H = e.NouveauGroupe("Autre");
  ASSERT_EQ(e.Ajouter(e.Classe6A, e.G), "");
  ASSERT_EQ(e.Ajouter(e.Classe6B, e.G), "");
  ASSERT_EQ(e.Ajouter(e.Classe6A, H), "");
  const std::string avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { e.Groupes->TransfererComposante(e.G, e.Classe6A, H); }), "TResultatBaseCreationImpossible");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Composantes(e.G), (std::vector<uint32_t>{e.Classe6A, e.Classe6B}));

  EXPECT_EQ(e.Refus([&] { e.Groupes->TransfererComposante(e.G, e.Classe6B, H); }), "");
  EXPECT_EQ(e.Composantes(e.G), std::vector<uint32_t>{e.Classe6A});
  EXPECT_EQ(e.Composantes(H), (std::vector<uint32_t>{e.Classe6A, e.Classe6B}));
}

// The group's courses: a course protected against the caller refuses a component's addition whole, the component
// left out; a component's removal passes over it silently.
TEST(ServiceGroupe, CoursProtegesDuGroupe) {
  TCoursEssai e;
  TRef<TServiceGroupe> groupes{TServiceInvocable::CreerService<TServiceGroupe>(&e.Liste, nullptr, e.Xi.get())};
  const uint32_t g = e.Ressource(korvo::Groupe, "Ensemble"), c6a = e.Ressource(TypeGenreRessource::Classe, "6A"),
                 c6b = e.Ressource(TypeGenreRessource::Classe, "6B");
  const TypeDomaine semaines = TypeDomaine::Intervalle(1, 10), partie = TypeDomaine::Intervalle(3, 6);
  const uint32_t cours = e.Cours(semaines, {g}, {partie});
  const auto composantes = [&] { return RequetesZK(*e.Xi)->Ressources->ListeComposantesDeGroupe(g); };
  EXPECT_EQ(e.Refus([&] { groupes->AjouterComposante(c6a, g); }), "");
  EXPECT_EQ(composantes(), std::vector<uint32_t>{c6a});

  // The course made protected against the caller: the next addition is refused and changes nothing.
  e.Ecrire(cours, [&](TypeCours& c) {
    c.Protection = AccesProtege;
    c.Proprietaire = CopieUtilisateurEssai(*e.Xi, 42);
  });
  const uint64_t avant = e.Empreinte();
  EXPECT_EQ(e.Refus([&] { groupes->AjouterComposante(c6b, g); }), "TResultatBaseCreationImpossible");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(composantes(), std::vector<uint32_t>{c6a});

  EXPECT_EQ(e.Refus([&] { groupes->SoustraireComposante(c6a, g); }), "");
  EXPECT_EQ(composantes(), std::vector<uint32_t>{});
  EXPECT_EQ(e.Relations(cours), (std::vector<std::pair<uint32_t, std::string>>{{g, partie.ToString()}}));
}

// Over the network a consultation profile is refused and changes nothing; a modification profile passes.
TEST(ServiceGroupe, DroitsDistants) {
  TGroupeEssai e;
  const std::string avant = e.Empreinte();
  const auto ajouter = [&](IServiceGroupe& s) { s.AjouterComposante(e.Classe6A, e.G); };
  EXPECT_NE(e.Distant<IServiceGroupe>(kIdentConsultation, ajouter), "");
  EXPECT_EQ(e.Empreinte(), avant);
  EXPECT_EQ(e.Distant<IServiceGroupe>(kIdentModification, ajouter), "");
  EXPECT_EQ(e.Composantes(e.G), std::vector<uint32_t>{e.Classe6A});
}

}  // namespace
}  // namespace korvo::tests
