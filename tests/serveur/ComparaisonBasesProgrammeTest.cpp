// The comparison saves end to end: the data server and two test clients, each process under its own machine name,
// write their copies of the served base into one folder below the same root when an administrator asks; a user who is
// not an administrator, a folder leading out of the root and an absolute folder are refused with nothing written.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cinttypes>
#include <cstdio>
#include <ctime>

#include "Librairies/ReseauKorvo/CommandeVerificationBases.h"
#include "ProgrammeServeurEssai.h"
#include "serveur/ServiceEssaiServeur.h"

namespace korvo::tests {
namespace {

// The digest of a copy as the served base's test service computes it (empty when the copy does not read).
std::string EmpreinteCopie(const fs::path& chemin) {
  std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Relue", TRef<IGestionUtilisateurConnecte>());
  TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
  std::ignore = net->LireFichier(chemin.string(), GOF_LectureSeule);
  char texte[17] = "";
  if (net->EstChargee()) std::snprintf(texte, sizeof texte, "%016" PRIx64, EmpreinteBaseServie(*net, *xi));
  net->Fermer();
  return texte;
}

std::vector<std::string> FichiersSous(const fs::path& dossier) {
  std::vector<std::string> noms;
  std::error_code e;
  if (!fs::is_directory(dossier, e)) return noms;
  for (const auto& f : fs::recursive_directory_iterator(dossier))
    if (f.is_regular_file()) noms.push_back(fs::relative(f.path(), dossier).string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

std::string Aujourdhui() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char texte[16];
  std::strftime(texte, sizeof texte, "%Y-%m-%d", &local);
  return texte;
}

// The process started under that machine name.
template <class F>
auto SousLeNom(const char* machine, F lancer) {
  setenv(kVariableMachineEssai, machine, 1);
  auto resultat = lancer();
  unsetenv(kVariableMachineEssai);
  return resultat;
}

TEST(ComparaisonBasesProgramme, LeServeurEtSesClientsEcriventLeursCopies) {
  TProgrammeServeur p;
  const fs::path racine = p.Dossier / "comparaisons";
  ASSERT_TRUE(SousLeNom("serveur-essai", [&] {
    return p.Lancer(p.Base(), {"--racine-comparaison", racine.string()});
  })) << p.Journal();
  const auto client = [&](const char* machine, const std::string& nom, const std::string& login,
                          std::vector<std::string> options) {
    options.insert(options.begin(), {"--base", "Lycée", "--copie-base", (p.Dossier / (nom + ".zek")).string(),
                                     "--racine-comparaison", racine.string()});
    return SousLeNom(machine, [&] { return std::make_unique<TClientEssai>(p, nom, login, options); });
  };
  auto b = client("poste-b", "client-b", "consult", {"--mode", "2", "--attente", "60000"});
  ASSERT_TRUE(b->AttendreTexte("BASE chargée")) << b->Sortie() << b->Erreurs() << p.Journal();

  // Refused: a user who is not an administrator, a folder out of the root, an absolute folder. Nothing is written.
  struct TRefus {
    const char* Login;
    std::string Dossier;
  };
  for (const TRefus& r :
       {TRefus{"modif", "lycee"}, TRefus{"SPR", "../dehors"}, TRefus{"SPR", (p.Dossier / "abs").string()}}) {
    TClientEssai refuse(p, "refuse", r.Login, {"--comparaison", r.Dossier});
    EXPECT_EQ(refuse.Attendre(), 1) << refuse.Sortie();
    EXPECT_NE(refuse.Sortie().find("COMPARAISON refus"), std::string::npos) << refuse.Sortie() << refuse.Erreurs();
  }
  EXPECT_TRUE(FichiersSous(racine).empty());
  EXPECT_FALSE(fs::exists(p.Dossier / "dehors"));
  EXPECT_FALSE(fs::exists(p.Dossier / "abs"));

  // The administrator's client A asks: the server writes its copy and its file's image, each client its copy.
  auto a = client("poste-a", "client-a", "SPR", {"--comparaison", "lycee", "--attente", "3000"});
  const std::string dossier = "lycee/" + Aujourdhui();
  ASSERT_TRUE(a->AttendreTexte("COMPARAISON ok repertoire=" + dossier)) << a->Sortie() << a->Erreurs() << p.Journal();
  const std::vector<std::string> attendus{
      dossier + "/Lycée_poste-a_MEMOIRE.SAV", dossier + "/Lycée_poste-b_MEMOIRE.SAV",
      dossier + "/Lycée_serveur-essai_FICHIER.SAV", dossier + "/Lycée_serveur-essai_MEMOIRE.SAV"};
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (FichiersSous(racine) != attendus && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(FichiersSous(racine), attendus) << a->Sortie() << b->Sortie() << p.Journal();
  for (const std::string& f : attendus)
    EXPECT_EQ(fs::status(racine / f).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << f;
  // No change since the base was read: the served file re-read holds what the server's memory holds, and so do the
  // clients' copies.
  const std::string memoire = EmpreinteCopie(racine / attendus[3]);
  ASSERT_FALSE(memoire.empty());
  EXPECT_EQ(EmpreinteCopie(racine / attendus[2]), memoire);
  EXPECT_EQ(EmpreinteCopie(racine / attendus[0]), memoire);
  EXPECT_EQ(EmpreinteCopie(racine / attendus[1]), memoire);
  EXPECT_EQ(a->Attendre(), 0) << a->Sortie();
  EXPECT_EQ(p.Arreter(), 0) << p.Journal();
}

}  // namespace
}  // namespace korvo::tests
