// genplanning [seed]: builds the planning of the evaluation profile (the given seed instead of the profile's) and
// prints its statistics and the fingerprint of its tables; exits with 1 on a bad seed.
// genplanning --generer <file.zek> [--cours <n>] [--remplacer]: writes that planning (or one of n courses, 150 at
// least) into a new base file, read and saved once so that it reads unchanged; an existing file only with
// --remplacer, after its backup (its ".bak"). Status 1 when refused (nothing written), 2 on bad usage.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <tuple>

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/AuxGestionnaireNetBaseAffichee.h"
#include "bases/Bases.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/ThreadPrincipal.h"

namespace {

namespace fs = std::filesystem;
using namespace korvo;

// The fewest courses the planning generator makes a planning of (fewer leave it without the classes it needs).
constexpr int32_t kCoursMinimum = 150;

// A generated planning in a new base file, on a new base's default rows (civilities, reasons...: students must name a
// civility). Reading a base made in memory creates the default rows its tables still lack, which leaves it to be saved
// before it may be served: it is read and saved once here.
void EcrirePlanningGenere(const fs::path& chemin, const TProfilPlanning& profil) {
  // Rows of tables that are not stored yet lose their references: said, not fatal.
  auto afficher = [](const TRef<IResultat>& erreurs) {
    if (erreurs && erreurs->EstErreur())
      std::fprintf(stderr, "Avertissement (planning généré) : %s\n", erreurs->GetTexte().c_str());
  };
  for (int passe = 0; passe < 2; ++passe) {
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Genere", TRef<IGestionUtilisateurConnecte>());
    TProprio<TNetBaseZK> net = CreerProprio<TNetBaseZK>(xi.get());
    if (passe == 0) {
      xi->CreerArticlesInitiaux(nullptr, false);
      std::ignore = GenererPlanning(*xi, profil);
      afficher(net->Creer(chemin.string()));
    } else {
      afficher(net->LireFichier(chemin.string(), GOF_LectureEcritureExclusive));
      afficher(net->Ecrire());
    }
    net->Fermer();
  }
}

int Refuser(const std::string& texte) {
  std::fprintf(stderr, "genplanning : %s\n", texte.c_str());
  return 1;
}

// --generer: refused, nothing written, for an existing file without --remplacer, a folder, fewer courses than the
// generator makes.
int Generer(const fs::path& fichier, int32_t cours, bool remplacer) {
  if (cours > 0 && cours < kCoursMinimum)
    return Refuser(Format("--cours %d : le générateur fait un planning d'au moins %d cours", {cours, kCoursMinimum}));
  std::error_code e;
  if (fs::is_directory(fichier, e)) return Refuser(Format("%s est un dossier", {fichier.string()}));
  if (fs::exists(fichier, e)) {
    if (!remplacer)
      return Refuser(
          Format("le fichier %s existe déjà : rien n'est écrit (--remplacer le remplace, après en avoir fait "
                 "une copie de sauvegarde)",
                 {fichier.string()}));
    const std::string sauvegarde = fs::path(fichier).replace_extension(kExtensionSauvegarde).string();
    if (!CopierFichiersVersSauvegarde(fichier.string(), sauvegarde))
      return Refuser(
          Format("la copie de sauvegarde de %s en %s a échoué : rien n'est remplacé", {fichier.string(), sauvegarde}));
    std::fprintf(stderr, "Copie de sauvegarde : %s\n", sauvegarde.c_str());
  }
  try {
    EcrirePlanningGenere(fichier, cours > 0 ? TProfilPlanning::Echelle(cours) : TProfilPlanning::Evaluation());
  } catch (const std::exception& ex) {
    return Refuser(Format("planning non généré : %s", {std::string(ex.what())}));
  }
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: genplanning [graine]\n"
               "       genplanning --generer <fichier.zek> [--cours <nombre>] [--remplacer]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  TProfilPlanning profil = TProfilPlanning::Evaluation();
  fs::path generer;
  int32_t cours = 0;
  bool remplacer = false;
  if (argc > 1 && std::string(argv[1]) == "--generer") {
    if (argc < 3) return Usage();
    generer = argv[2];
    for (int i = 3; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "--remplacer") {
        remplacer = true;
      } else if (a == "--cours" && i + 1 < argc) {
        char* fin = nullptr;
        cours = static_cast<int32_t>(std::strtol(argv[++i], &fin, 10));
        if (fin == argv[i] || *fin != '\0' || cours < 0) return Usage();
      } else {
        return Usage();
      }
    }
  } else if (argc > 2) {
    std::fprintf(stderr, "usage: genplanning [graine]\n");
    return 1;
  } else if (argc == 2) {
    char* fin = nullptr;
    profil.Graine = std::strtoull(argv[1], &fin, 10);
    if (fin == argv[1] || *fin != '\0') {
      std::fprintf(stderr, "genplanning: graine invalide : %s\n", argv[1]);
      return 1;
    }
  }
  int code = 0;
  try {
    InitialiserFondation();
    plateforme::EnregistrerThreadPrincipal();
    InitialiserBases();
    InitialiserRequetesPlanning();
    if (!generer.empty()) {
      code = Generer(generer, cours, remplacer);
    } else {
      auto base = TBaseXiZK::Construire("genplanning", TRef<IGestionUtilisateurConnecte>());
      const TStatistiquesPlanning s = GenererPlanning(*base, profil);
      std::printf("%s\nempreinte %016" PRIx64 "\n", s.Texte().c_str(), EmpreintePlanning(*base));
    }
    FinaliserFondation();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "genplanning: %s\n", e.what());
    return 1;
  }
  return code;
}
