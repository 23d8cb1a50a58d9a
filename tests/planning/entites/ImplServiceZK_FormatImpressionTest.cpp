// The print-format service over a served base in a temporary folder: its contract, the file of each genre, renames,
// content changes and the date they set, the check of the file on disk, the two deletions, the names refused before
// anything is written, and the remote guard.
#include "planning/entites/ImplServiceZK_FormatImpression.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DeclarationsEssai.h"
#include "EntitesEssai.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_FichierExterne.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

class ServiceFormatImpression : public EntitesServies {
 protected:
  ServiceFormatImpression() {
    Xi->XiFichierExterne->SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneZK>(Xi.get()).release());
    Xi->XiFichierExterne->SetNomBase((dossier / "Lycee.zek").string());
  }
  static std::vector<uint8_t> Octets(std::string_view ATexte) { return {ATexte.begin(), ATexte.end()}; }
  // The format of that genre and name, 0 when none.
  uint32_t Chercher(const std::string& ANom, TypeGenreFormatImpression AGenre) {
    for (uint32_t n : Xi->XiFormatImpression->Numeros().Items()) {
      const TypeFormatImpression* f = Xi->XiFormatImpression->Contenu(n);
      if (f->NomDuFormat == ANom && f->GenreFormat == AGenre) return n;
    }
    return 0;
  }
  // The format, created in a call; its number.
  uint32_t Format(const std::string& ANom, TypeGenreFormatImpression AGenre,
                  const std::string& AContenu = "mise en page") {
    AppelEnTransaction(*Xi, [&] { Service->Creer(ANom, AGenre, Octets(AContenu)); });
    const uint32_t n = Chercher(ANom, AGenre);
    EXPECT_NE(n, 0u) << ANom;
    return n;
  }
  const TypeFormatImpression& Contenu(uint32_t AFormat) { return *Xi->XiFormatImpression->Contenu(AFormat); }
  const TypeFichierExterne& Fichier(uint32_t AFormat) {
    return *Xi->XiFichierExterne->Contenu(Contenu(AFormat).NumeroFichierExterne);
  }
  fs::path Chemin(const TypeFichierExterne& AFichier) {
    return fs::path(Xi->XiFichierExterne->GetRepertoireRacine(AFichier.Genre)) / AFichier.CheminRelatif;
  }
  fs::path Chemin(uint32_t AFormat) { return Chemin(Fichier(AFormat)); }
  bool Synchrone(uint32_t AFormat) {
    bool synchrone = true;
    Service->VerifierStreamFichier(AFormat, synchrone);
    return synchrone;
  }

  TRef<IServiceFormatImpression> Service{korvo::ServiceFormatImpression(*Liste)};
};

TEST_F(ServiceFormatImpression, ContratEtAccesseurs) {
  TXiFormatImpression* xi = Xi->XiFormatImpression;
  VerifierContrat<IServiceFormatImpression>("{830BFEE8-D816-4037-960A-3CF8732547AD}",
                                            {"Creer", "ModifierNom", "RecupererStreamFichier", "ModifierStreamFichier",
                                             "Supprimer", "SupprimerArticle", "VerifierStreamFichier"},
                                            {{"ModifierNom", "ANumeroFormatImpression", xi},
                                             {"RecupererStreamFichier", "ANumeroFormatImpression", xi},
                                             {"ModifierStreamFichier", "ANumeroFormatImpression", xi},
                                             {"Supprimer", "ANumeroFormatImpression", xi},
                                             {"SupprimerArticle", "ANumeroFormatImpression", xi},
                                             {"VerifierStreamFichier", "ANumeroFormatImpression", xi}});
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFormatImpression>();
  for (const char* m : {"RecupererStreamFichier", "VerifierStreamFichier"})
    EXPECT_EQ(info->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales, 12) << m;
  for (const char* m : {"Creer", "ModifierNom", "ModifierStreamFichier", "Supprimer", "SupprimerArticle"})
    EXPECT_EQ(info->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales, 0) << m;
  ASSERT_NE(dynamic_cast<TServiceFormatImpression*>(Service.get()), nullptr);
  EXPECT_EQ(korvo::ServiceFormatImpression(*Xi).get(), Service.get());
}

// A model "Bulletin" is kept in "Bulletin.mimp" (genre 4), a personal format of that name in "Bulletin" (genre 5);
// renaming follows the same rule and keeps the genre; the content comes back byte for byte from the network.
TEST_F(ServiceFormatImpression, FichiersSelonLeGenre) {
  Connecter(Modification);
  const std::string octets("MIMP\0\x01\xFFmodele", 14);
  AppelEnTransaction(*Xi, [&] { Distant<IServiceFormatImpression>()->Creer("Bulletin", GFI_Modele, Octets(octets)); });
  const uint32_t modele = Chercher("Bulletin", GFI_Modele);
  ASSERT_NE(modele, 0u);
  const uint32_t perso = Format("Bulletin", GFI_FormatPerso, "perso");
  const struct {
    uint32_t Format;
    uint32_t Genre;
    const char* Fichier;
  } cas[] = {{modele, GFE_ModeleImpression, "Bulletin.mimp"}, {perso, GFE_FormatImpressionPerso, "Bulletin"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Fichier);
    EXPECT_EQ(Fichier(c.Format).Genre, c.Genre);
    EXPECT_EQ(Fichier(c.Format).CheminRelatif, c.Fichier);
    EXPECT_TRUE(fs::is_regular_file(Chemin(c.Format)));
    EXPECT_GT(Contenu(c.Format).DateModification.Valeur(), 0.0);
  }
  EXPECT_EQ(fs::path(Xi->XiFichierExterne->GetRepertoireRacine(GFE_ModeleImpression)).filename(), "FormatImp");
  std::vector<uint8_t> lu;
  AppelEnTransaction(*Xi, [&] { Distant<IServiceFormatImpression>()->RecupererStreamFichier(modele, lu); });
  EXPECT_EQ(lu, Octets(octets));

  const fs::path ancien = Chemin(modele);
  AppelEnTransaction(*Xi, [&] { Distant<IServiceFormatImpression>()->ModifierNom(modele, "Relevé"); });
  EXPECT_EQ(Contenu(modele).NomDuFormat, "Relevé");
  EXPECT_EQ(Contenu(modele).GenreFormat, GFI_Modele);
  EXPECT_EQ(Fichier(modele).CheminRelatif, "Relevé.mimp");
  EXPECT_FALSE(fs::exists(ancien));
  AppelEnTransaction(*Xi, [&] { Service->RecupererStreamFichier(modele, lu); });
  EXPECT_EQ(lu, Octets(octets));
  AppelEnTransaction(*Xi, [&] { Service->ModifierNom(perso, "Livret"); });
  EXPECT_EQ(Fichier(perso).CheminRelatif, "Livret");
}

// A new content: a model's date is set, a personal format keeps its own.
TEST_F(ServiceFormatImpression, ContenuEtDateDeModification) {
  const uint32_t modele = Format("Bulletin", GFI_Modele), perso = Format("Bulletin", GFI_FormatPerso);
  AppelEnTransaction(*Xi, [&] {
    for (uint32_t n : {modele, perso}) {
      TypeFormatImpression f = Contenu(n);
      f.DateModification = TDateTime(40000);
      Xi->XiFormatImpression->ModifierArticle(n, f);
    }
  });
  for (uint32_t n : {modele, perso})
    AppelEnTransaction(*Xi, [&] { Service->ModifierStreamFichier(n, Octets("nouveau contenu")); });
  EXPECT_GT(Contenu(modele).DateModification.Valeur(), 40000.0);
  EXPECT_EQ(Contenu(perso).DateModification, TDateTime(40000));
  for (uint32_t n : {modele, perso}) {
    std::vector<uint8_t> lu;
    AppelEnTransaction(*Xi, [&] { Service->RecupererStreamFichier(n, lu); });
    EXPECT_EQ(lu, Octets("nouveau contenu"));
    EXPECT_EQ(Fichier(n).Taille, 15);
    EXPECT_TRUE(Synchrone(n));
  }
  // A failed call leaves the former content.
  EXPECT_EQ(Refus([&] {
              Service->ModifierStreamFichier(perso, Octets("annulé"));
              throw Exception("échec");
            }),
            "Exception: échec");
  EXPECT_TRUE(Synchrone(perso));
  EXPECT_EQ(Fichier(perso).Taille, 15);
}

// The file on disk: removed or altered, the check answers False and the download fails; a missing format: False.
TEST_F(ServiceFormatImpression, VerificationDuFichier) {
  const uint32_t a = Format("A", GFI_Modele), b = Format("B", GFI_FormatPerso);
  EXPECT_TRUE(Synchrone(a));
  EXPECT_FALSE(Synchrone(b + 100));
  EXPECT_FALSE(Synchrone(0));
  fs::remove(Chemin(a));
  EXPECT_FALSE(Synchrone(a));
  { std::ofstream(Chemin(b), std::ios::binary | std::ios::trunc) << "mise en pagf"; }  // same size
  EXPECT_FALSE(Synchrone(b));
  std::vector<uint8_t> lu;
  EXPECT_EQ(Refus([&] { Service->RecupererStreamFichier(a, lu); }), "TResultatFichierExterne");
  EXPECT_EQ(Refus([&] { Service->RecupererStreamFichier(b, lu); }), "TResultatFichierExterne");
  EXPECT_EQ(Refus([&] { Service->RecupererStreamFichier(b + 100, lu); }), "Exception: Article inexistant");
}

// Supprimer: the format, its row and its file (a missing file accepted); SupprimerArticle leaves the file on disk.
TEST_F(ServiceFormatImpression, Suppressions) {
  const uint32_t a = Format("A", GFI_Modele), b = Format("B", GFI_FormatPerso), c = Format("C", GFI_Modele);
  const uint32_t fa = Contenu(a).NumeroFichierExterne, fb = Contenu(b).NumeroFichierExterne,
                 fc = Contenu(c).NumeroFichierExterne;
  const fs::path da = Chemin(a), db = Chemin(b), dc = Chemin(c);
  AppelEnTransaction(*Xi, [&] { Service->Supprimer(a); });
  EXPECT_FALSE(Xi->XiFormatImpression->ArticleExiste(a));
  EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(fa));
  EXPECT_FALSE(fs::exists(da));
  AppelEnTransaction(*Xi, [&] { Service->SupprimerArticle(b); });
  EXPECT_FALSE(Xi->XiFormatImpression->ArticleExiste(b));
  EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(fb));
  EXPECT_TRUE(fs::exists(db));
  fs::remove(dc);
  AppelEnTransaction(*Xi, [&] { Service->Supprimer(c); });
  EXPECT_FALSE(Xi->XiFichierExterne->ArticleExiste(fc));
  for (const auto& supprimer : {std::function<void()>([&] { Service->Supprimer(a); }),
                                std::function<void()>([&] { Service->SupprimerArticle(0); }),
                                std::function<void()>([&] { Service->ModifierNom(a, "X"); }),
                                std::function<void()>([&] { Service->ModifierStreamFichier(a, {}); })})
    EXPECT_EQ(Refus(supprimer), "Exception: Article inexistant");
}

// A name that cannot become a plain file name, and a second format of the same genre and name, write nothing.
TEST_F(ServiceFormatImpression, NomsRefuses) {
  const uint32_t a = Format("A", GFI_Modele);
  const auto formats = Articles(Xi->XiFormatImpression);
  const auto fichiers = Articles(Xi->XiFichierExterne);
  const auto creer = [&](std::string ANom, TypeGenreFormatImpression AGenre = GFI_Modele) {
    return [=, this] { Service->Creer(ANom, AGenre, Octets("x")); };
  };
  const auto renommer = [&](std::string ANom) { return [=, this] { Service->ModifierNom(a, ANom); }; };
  VerifierRefus(Xi->XiFormatImpression, {{"vide", creer(""), "TResultatBaseContexteIncorrect"},
                                         {"remontée", creer("../x"), "TResultatBaseContexteIncorrect"},
                                         {"point point", creer(".."), "TResultatBaseContexteIncorrect"},
                                         {"dossier", creer("a/b"), "TResultatBaseContexteIncorrect"},
                                         {"dossier windows", creer("a\\b"), "TResultatBaseContexteIncorrect"},
                                         {"contrôle", creer("a\tb"), "TResultatBaseContexteIncorrect"},
                                         {"trop long", creer(std::string(201, 'x')), "TResultatBaseContexteIncorrect"},
                                         {"genre hors limites", creer("x", static_cast<TypeGenreFormatImpression>(2)),
                                          "TResultatBaseContexteIncorrect"},
                                         {"renommage", renommer("../x"), "TResultatBaseContexteIncorrect"}});
  // The same genre and name: refused (the file's path is taken), nothing left.
  EXPECT_NE(Refus(creer("A")), "");
  EXPECT_EQ(Articles(Xi->XiFormatImpression), formats);
  EXPECT_EQ(Articles(Xi->XiFichierExterne), fichiers);
  EXPECT_EQ(std::distance(fs::directory_iterator(Xi->XiFichierExterne->GetRepertoireRacine(GFE_ModeleImpression)),
                          fs::directory_iterator()),
            1);
  EXPECT_FALSE(fs::exists(fs::path(Xi->XiFichierExterne->GetRepertoireRacine(GFE_FormatImpressionPerso)) / "x"));
  // 200 bytes, and accents: accepted.
  Format(std::string(200, 'y'), GFI_FormatPerso);
  Format("Bulletin d'Émile", GFI_Modele);
}

TEST_F(ServiceFormatImpression, GardeDistante) {
  const uint32_t a = Format("A", GFI_Modele);
  const auto avant = Articles(Xi->XiFormatImpression);
  Connecter(Consultation);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } cas[] = {
      {"création", [&] { Distant<IServiceFormatImpression>()->Creer("B", GFI_Modele, Octets("b")); }},
      {"nom", [&] { Distant<IServiceFormatImpression>()->ModifierNom(a, "B"); }},
      {"contenu", [&] { Distant<IServiceFormatImpression>()->ModifierStreamFichier(a, Octets("b")); }},
      {"suppression", [&] { Distant<IServiceFormatImpression>()->Supprimer(a); }},
      {"article", [&] { Distant<IServiceFormatImpression>()->SupprimerArticle(a); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_EQ(TexteRefus(*Xi, c.Appel), "Droits insuffisants");
  }
  EXPECT_EQ(Articles(Xi->XiFormatImpression), avant);
  // The reads are open to every planning client.
  std::vector<uint8_t> lu;
  bool synchrone = false;
  AppelEnTransaction(*Xi, [&] {
    Distant<IServiceFormatImpression>()->RecupererStreamFichier(a, lu);
    Distant<IServiceFormatImpression>()->VerifierStreamFichier(a, synchrone);
  });
  EXPECT_EQ(lu, Octets("mise en page"));
  EXPECT_TRUE(synchrone);
}

}  // namespace
}  // namespace korvo::tests
