// The external-file service over a register double: files under the root of their genre, rows with size and
// checksum, renaming, replacing, deleting; relative paths confined to their root.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "RegistreFichiersExternesEssai.h"
#include "bases/CheminConfine.h"
#include "bases/ServiceFichierExterne.h"
#include "platform/SystemeFichiers.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<TMemoryStream> Flux(std::string_view texte) {
  auto f = std::make_unique<TMemoryStream>();
  f->WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return f;
}

std::string LireTexte(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TypeCompteRenduActionFichierExterne CodeDe(const std::function<void()>& f) {
  try {
    f();
  } catch (const EResultat& e) {
    TRef<IResultatFichierExterne> r = Supports<IResultatFichierExterne>(e.Resultat());
    return r ? r->GetCompteRendu() : CRFEX_OK;
  }
  return CRFEX_OK;
}

class FichiersExternes : public ::testing::Test {
 protected:
  FichiersExternes() {
    registre.Racines[GFE_LettreType] = (dossier / "lettres_types").string();
    fs::create_directories(dossier / "ailleurs");
  }
  uint32_t Creer(std::string_view relatif, std::string_view contenu) {
    auto f = Flux(contenu);
    uint32_t numero = 0;
    service->CreerFichier(relatif, GFE_LettreType, *f, numero);
    return numero;
  }
  fs::path Racine() const { return dossier / "lettres_types"; }

  DossierTemporaire dossier;
  TRegistreEssai registre;
  TRef<TServiceFichierExterne> service{korvo::CreerRef<TServiceFichierExterneServeur>(&registre)};
};

TEST_F(FichiersExternes, CreeRenommeRemplaceEtLitUnFichier) {
  const uint32_t n = Creer("lettres\\a.odt", "contenu A");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(LireTexte(Racine() / "lettres" / "a.odt"), "contenu A");
  const TypeEnregistrementFichierExterne ligne = registre.Lignes.at(n);
  EXPECT_EQ(ligne.Genre, GFE_LettreType);
  EXPECT_EQ(ligne.CheminRelatif, "lettres/a.odt");
  EXPECT_EQ(ligne.Taille, 9);
  EXPECT_EQ(ligne.Checksum, EmpreinteSha256EnHexa(CalculerEmpreinteSha256("contenu A", 9)));

  service->ModifierNomFichier(n, "archives/b.odt");
  EXPECT_FALSE(fs::exists(Racine() / "lettres" / "a.odt"));
  EXPECT_EQ(LireTexte(Racine() / "archives" / "b.odt"), "contenu A");
  EXPECT_EQ(registre.Lignes.at(n).CheminRelatif, "archives/b.odt");

  // The file only: the row keeps its size and checksum.
  auto nouveau = Flux("contenu B plus long");
  service->ModifierFichier(n, *nouveau, true);
  EXPECT_EQ(LireTexte(Racine() / "archives" / "b.odt"), "contenu B plus long");
  EXPECT_EQ(registre.Lignes.at(n).Taille, 9);
  EXPECT_TRUE(service->ModifierEnregistrement(n, *nouveau));
  EXPECT_EQ(registre.Lignes.at(n).Taille, 19);
  EXPECT_FALSE(service->ModifierEnregistrement(n, *nouveau));
  auto troisieme = Flux("C");
  service->ModifierFichier(n, *troisieme, false);
  EXPECT_EQ(registre.Lignes.at(n).Taille, 1);

  TMemoryStream lu;
  service->GetStreamFichier(n, lu);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(lu.Memory()), lu.GetSize()), "C");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Racine() / "archives"), fs::directory_iterator()), 1);
}

TEST_F(FichiersExternes, SuppressionAvecFichierAbsentAccepteeOuRefusee) {
  const uint32_t present = Creer("a.odt", "x");
  const uint32_t absent = Creer("b.odt", "y");
  fs::remove(Racine() / "b.odt");

  EXPECT_EQ(CodeDe([&] { service->SupprimerFichier(absent, false); }), CRFEX_FichierInexistant);
  EXPECT_TRUE(registre.Lignes.count(absent));  // refused: the row stays
  service->SupprimerFichier(absent, true);
  EXPECT_FALSE(registre.Lignes.count(absent));

  service->SupprimerFichier(present, false);
  EXPECT_FALSE(registre.Lignes.count(present));
  EXPECT_FALSE(fs::exists(Racine() / "a.odt"));

  const uint32_t article = Creer("c.odt", "z");
  service->SupprimerArticle(article);
  EXPECT_FALSE(registre.Lignes.count(article));
  EXPECT_TRUE(fs::exists(Racine() / "c.odt"));
  EXPECT_EQ(CodeDe([&] { service->SupprimerArticle(article); }), CRFEX_ArticleInexistant);
  TMemoryStream lu;
  const uint32_t perdu = Creer("d.odt", "w");
  fs::remove(Racine() / "d.odt");
  EXPECT_EQ(CodeDe([&] { service->GetStreamFichier(perdu, lu); }), CRFEX_FichierInexistant);
}

// A file is read whole into the stream, whatever its size against the read blocks, replacing what the stream held;
// a memory stream is measured in place, like any other stream, and left at 0.
TEST_F(FichiersExternes, LitEtMesureAToutesLesTailles) {
  for (const size_t taille : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{3 << 20} + 7}) {
    SCOPED_TRACE(taille);
    std::string contenu(taille, '\0');
    for (size_t i = 0; i < taille; ++i) contenu[i] = static_cast<char>(i * 131 + i / 977);
    const uint32_t n = Creer("t" + std::to_string(taille) + ".bin", contenu);
    auto lu = Flux("ce que le flux tenait avant");
    service->GetStreamFichier(n, *lu);
    EXPECT_EQ(lu->GetPosition(), 0);
    ASSERT_EQ(lu->GetSize(), static_cast<int64_t>(taille));
    EXPECT_TRUE(std::string(reinterpret_cast<const char*>(lu->Memory()), taille) == contenu);
    const std::string attendu = EmpreinteSha256EnHexa(CalculerEmpreinteSha256(contenu.data(), contenu.size()));
    EXPECT_EQ(registre.Lignes.at(n).Checksum, attendu);
    lu->SetPosition(lu->GetSize() / 2);
    int64_t mesuree = -1;
    std::string checksum;
    TServiceFichierExterne::Mesurer(*lu, mesuree, checksum);
    EXPECT_EQ(mesuree, static_cast<int64_t>(taille));
    EXPECT_EQ(checksum, attendu);
    EXPECT_EQ(lu->GetPosition(), 0);
    // Bytes read in place, not owned by the stream.
    TMemoryStream emprunte(reinterpret_cast<const uint8_t*>(contenu.data()), static_cast<int64_t>(taille));
    TServiceFichierExterne::Mesurer(emprunte, mesuree, checksum);
    EXPECT_EQ(checksum, attendu);
    EXPECT_TRUE(emprunte.EstEmprunte());
  }
}

// The file-system seam, its renames and folder flushes recorded in order; a folder flush may be made to fail.
class TSystemeTrace : public plateforme::ISystemeFichiers {
 public:
  TSystemeTrace() : FPrecedent(plateforme::DefinirSystemeFichiers(this)) {}
  ~TSystemeTrace() override { plateforme::DefinirSystemeFichiers(FPrecedent); }
  int Ouvrir(const std::string& c, int d, mode_t m) override { return Reel().Ouvrir(c, d, m); }
  ssize_t Ecrire(int fd, const void* o, size_t t, off_t p) override { return Reel().Ecrire(fd, o, t, p); }
  int Forcer(int fd, bool complet) override { return Reel().Forcer(fd, complet); }
  int Tronquer(int fd, off_t t) override { return Reel().Tronquer(fd, t); }
  int Renommer(const std::string& source, const std::string& cible) override {
    Appels.push_back("rename " + fs::path(source).filename().string() + " " + fs::path(cible).filename().string());
    return Reel().Renommer(source, cible);
  }
  int ForcerDossier(const std::string& dossier) override {
    Appels.push_back("fsync " + fs::path(dossier).filename().string());
    if (EchecDossier) {
      errno = EIO;
      return -1;
    }
    return Reel().ForcerDossier(dossier);
  }
  std::vector<std::string> Appels;
  bool EchecDossier = false;

 private:
  static plateforme::ISystemeFichiers& Reel() { return plateforme::SystemeFichiersReel(); }
  plateforme::ISystemeFichiers* FPrecedent;
};

// A file deleted is first set aside under another name in its folder, and that folder flushed before the row goes;
// a flush that fails puts the file back and keeps the row.
TEST_F(FichiersExternes, LaMiseDeCoteEstRendueDurableAvantLaSuppressionDeLaLigne) {
  const uint32_t refuse = Creer("a.odt", "x"), supprime = Creer("b.odt", "y");
  {
    TSystemeTrace systeme;
    systeme.EchecDossier = true;
    EXPECT_EQ(CodeDe([&] { service->SupprimerFichier(refuse, false); }), CRFEX_ErreurSuppressionFichierPhysique);
    EXPECT_TRUE(registre.Lignes.count(refuse));
    EXPECT_EQ(LireTexte(Racine() / "a.odt"), "x");
  }
  TSystemeTrace systeme;
  service->SupprimerFichier(supprime, false);
  EXPECT_FALSE(registre.Lignes.count(supprime));
  const auto renommage = std::find_if(systeme.Appels.begin(), systeme.Appels.end(),
                                      [](const std::string& a) { return a.rfind("rename b.odt ", 0) == 0; });
  ASSERT_NE(renommage, systeme.Appels.end());
  EXPECT_NE(std::find(renommage, systeme.Appels.end(), "fsync lettres_types"), systeme.Appels.end());
}

// Genres kept in a folder that holds other genres' folders: a path inside another genre's folder, or one a row of
// another genre with the same folder names, belongs to two genres and is refused with a clear error; nothing is
// written.
TEST_F(FichiersExternes, UnCheminDeDeuxGenresEstRefuse) {
  registre.Racines[GFE_FormatImpressionPerso] = dossier.Chemin().string();
  registre.Racines[GFE_RapportDImport] = dossier.Chemin().string();
  const auto creer = [&](uint32_t genre, std::string_view relatif, std::string* message = nullptr) {
    auto f = Flux("contenu");
    uint32_t numero = 0;
    try {
      service->CreerFichier(relatif, genre, *f, numero);
    } catch (const std::exception& e) {
      if (message) *message = e.what();
      throw;
    }
    return numero;
  };
  const uint32_t lettre = Creer("modele.odt", "L");
  std::string message;
  EXPECT_EQ(CodeDe([&] { creer(GFE_FormatImpressionPerso, "lettres_types/modele.odt", &message); }),
            CRFEX_ErreurIndetermine);
  EXPECT_NE(message.find("lettres_types/modele.odt du genre 5 de fichier externe est aussi celui d'un fichier du "
                         "genre 2"),
            std::string::npos)
      << message;
  EXPECT_EQ(CodeDe([&] { creer(GFE_RapportDImport, "lettres_types/autre.odt"); }), CRFEX_ErreurIndetermine);
  EXPECT_FALSE(fs::exists(Racine() / "autre.odt"));
  EXPECT_EQ(LireTexte(Racine() / "modele.odt"), "L");
  EXPECT_TRUE(registre.Lignes.count(lettre));

  const uint32_t format = creer(GFE_FormatImpressionPerso, "format.imp");
  EXPECT_NE(format, 0u);
  EXPECT_EQ(CodeDe([&] { creer(GFE_RapportDImport, "format.imp"); }), CRFEX_ErreurIndetermine);
  EXPECT_NE(creer(GFE_RapportDImport, "rapport.txt"), 0u);
  EXPECT_EQ(registre.Lignes.size(), 3u);
}

TEST_F(FichiersExternes, LesCheminsHorsDeLaRacineSontRefuses) {
  fs::create_directories(Racine());
  fs::create_symlink(dossier / "ailleurs", Racine() / "lien");
  std::ofstream(dossier / "ailleurs" / "secret") << "secret";
  fs::create_symlink(dossier / "ailleurs" / "secret", Racine() / "lien_fichier");
  for (const char* relatif :
       {"../x", "/etc/passwd", "\\etc\\passwd", "lettres/../../x", "lien/y.odt", "lien_fichier", "", "C:\\x", "./."}) {
    EXPECT_EQ(CodeDe([&] { Creer(relatif, "x"); }), CRFEX_ErreurIndetermine) << relatif;
    std::string chemin;
    EXPECT_FALSE(EssayerCheminConfine(Racine().string(), relatif, chemin)) << relatif;
  }
  EXPECT_TRUE(registre.Lignes.empty());
  EXPECT_EQ(LireTexte(dossier / "ailleurs" / "secret"), "secret");
  EXPECT_FALSE(fs::exists(dossier / "x"));

  // A rename out of the root, or over another file, leaves the file and its row as they were.
  const uint32_t n = Creer("a.odt", "a");
  Creer("b.odt", "b");
  EXPECT_EQ(CodeDe([&] { service->ModifierNomFichier(n, "../../a.odt"); }), CRFEX_ErreurIndetermine);
  EXPECT_EQ(CodeDe([&] { service->ModifierNomFichier(n, "b.odt"); }), CRFEX_ErreurRenommageFichierPhysique);
  EXPECT_EQ(LireTexte(Racine() / "b.odt"), "b");
  EXPECT_EQ(registre.Lignes.at(n).CheminRelatif, "a.odt");
  // A path inside the root is accepted, "." components dropped.
  std::string chemin;
  EXPECT_TRUE(EssayerCheminConfine(Racine().string(), "./sous/./c.odt", chemin));
  EXPECT_EQ(chemin, (fs::canonical(Racine()) / "sous/c.odt").string());
}

TEST_F(FichiersExternes, UneLigneRefuseeNeLaissePasDeFichier) {
  registre.Refuser = true;
  EXPECT_THROW(Creer("a.odt", "x"), std::runtime_error);
  EXPECT_FALSE(fs::exists(Racine() / "a.odt"));
  registre.Refuser = false;
  const uint32_t n = Creer("a.odt", "x");
  registre.Refuser = true;
  EXPECT_THROW(service->ModifierNomFichier(n, "b.odt"), std::runtime_error);
  EXPECT_TRUE(fs::exists(Racine() / "a.odt"));
  EXPECT_FALSE(fs::exists(Racine() / "b.odt"));
  // A genre without a root.
  auto f = Flux("x");
  uint32_t numero = 0;
  EXPECT_EQ(CodeDe([&] { service->CreerFichier("a.odt", GFE_Photo, *f, numero); }), CRFEX_ErreurCreationRepertoire);
}

TEST_F(FichiersExternes, UneLigneRefuseeLaisseLeFichierCommeIlEtait) {
  const uint32_t n = Creer("a.odt", "premier");
  const TypeEnregistrementFichierExterne avant = registre.Lignes.at(n);
  registre.Refuser = true;
  // Created again over the same path, replaced, deleted: the register refuses, the file and its row stay.
  EXPECT_THROW(Creer("a.odt", "second"), std::runtime_error);
  auto autre = Flux("autre contenu");
  EXPECT_THROW(service->ModifierFichier(n, *autre, false), std::runtime_error);
  EXPECT_THROW(service->SupprimerFichier(n, false), std::runtime_error);
  EXPECT_EQ(LireTexte(Racine() / "a.odt"), "premier");
  EXPECT_EQ(registre.Lignes.at(n).Checksum, avant.Checksum);
  EXPECT_EQ(std::distance(fs::directory_iterator(Racine()), fs::directory_iterator()), 1);
  registre.Refuser = false;

  // A file that cannot be written (a folder in its place): the row is put back as it was, or deleted again.
  fs::remove(Racine() / "a.odt");
  fs::create_directories(Racine() / "a.odt" / "x");
  EXPECT_EQ(CodeDe([&] { service->ModifierFichier(n, *autre, false); }), CRFEX_ErreurCopieFlux);
  EXPECT_EQ(registre.Lignes.at(n).Taille, avant.Taille);
  EXPECT_EQ(registre.Lignes.at(n).Checksum, avant.Checksum);
  EXPECT_EQ(CodeDe([&] { Creer("a.odt", "troisieme"); }), CRFEX_ErreurCopieFlux);
  EXPECT_EQ(registre.Lignes.size(), 1u);
}

}  // namespace
}  // namespace korvo::tests
