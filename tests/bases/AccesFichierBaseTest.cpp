// Why a base file cannot be read: a missing file, a folder, a refused right and a file locked by another process
// each get their own answer and text, from the examination and from the base reader.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "ResultatsEssai.h"
#include "bases/moteur/AccesFichierBase.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

std::string TexteAcces(const TRef<IResultat>& r) {
  if (!r) return {};
  std::string t = r->GetTexte();
  for (const auto& e : r->GetTousLesResultats()) t += "\n" + e->GetTexte();
  return t;
}

// The text of what reading the base raises ("(pas d'exception)" when it reads).
std::string TexteLecture(const std::string& chemin, TNetBase& base, TypeModeOuvertureFichier mode) {
  try {
    std::ignore = base.LireFichier(chemin, mode);
  } catch (const EResultat& e) {
    return TexteAcces(e.Resultat()) + "\n" + e.Message();
  }
  return "(pas d'exception)";
}

void EcrireTexte(const fs::path& chemin, const std::string& contenu) { std::ofstream(chemin) << contenu; }

// Runs `f` as an unprivileged user when the tests run as root (root reads whatever the rights say) and answers
// its verdict; 2 when the change of user is refused.
int SansPrivileges(const std::function<bool()>& f) {
  if (geteuid() != 0) return f() ? 0 : 1;
  const pid_t pid = fork();
  if (pid == 0) {
    constexpr uid_t kPersonne = 65534;
    if (setresgid(kPersonne, kPersonne, kPersonne) != 0 || setresuid(kPersonne, kPersonne, kPersonne) != 0) _exit(2);
    _exit(f() ? 0 : 1);
  }
  int statut = 0;
  if (pid < 0 || waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut)) return 1;
  return WEXITSTATUS(statut);
}

class AccesFichierBase : public ::testing::Test {
 protected:
  AccesFichierBase() {
    fs::permissions(dossier.Chemin(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  }
  std::string Chemin(const char* nom) { return (dossier / nom).string(); }
  DossierTemporaire dossier;
};

TEST_F(AccesFichierBase, ChaqueCauseSaReponseEtSonTexte) {
  EcrireTexte(dossier / "lisible.zek", "x");
  fs::create_directory(dossier / "dossier.zek");
  ASSERT_EQ(mkfifo(Chemin("tube.zek").c_str(), 0644), 0);
  struct Cas {
    std::string Chemin;
    TAccesFichierBase Acces;
    std::string Texte;
  };
  const std::vector<Cas> cas = {
      {Chemin("lisible.zek"), TAccesFichierBase::Lisible, ""},
      {Chemin("absent.zek"), TAccesFichierBase::Absent, "Le fichier " + Chemin("absent.zek") + " n'existe pas"},
      {Chemin("absent/sous.zek"), TAccesFichierBase::Absent, "n'existe pas"},
      {Chemin("lisible.zek/sous.zek"), TAccesFichierBase::Absent, "n'existe pas"},
      {"", TAccesFichierBase::Absent, "n'existe pas"},
      {Chemin("dossier.zek"), TAccesFichierBase::Dossier,
       Chemin("dossier.zek") + " est un dossier, pas un fichier de base"},
      {Chemin("tube.zek"), TAccesFichierBase::PasUnFichier, "n'est pas un fichier ordinaire"},
  };
  for (const Cas& c : cas) {
    const TExamenFichierBase examen = ExaminerFichierBase(c.Chemin);
    EXPECT_EQ(examen.Acces, c.Acces) << c.Chemin;
    const std::string texte = TexteAccesFichierBase(examen, c.Chemin);
    if (c.Texte.empty())
      EXPECT_EQ(texte, "") << c.Chemin;
    else
      EXPECT_NE(texte.find(c.Texte), std::string::npos) << c.Chemin << " : " << texte;
  }
  // The system's codes met by an opening.
  EXPECT_EQ(AccesDuCodeSysteme(ENOENT), TAccesFichierBase::Absent);
  EXPECT_EQ(AccesDuCodeSysteme(EISDIR), TAccesFichierBase::Dossier);
  EXPECT_EQ(AccesDuCodeSysteme(EACCES), TAccesFichierBase::AccesRefuse);
  EXPECT_EQ(AccesDuCodeSysteme(EPERM), TAccesFichierBase::AccesRefuse);
  EXPECT_EQ(AccesDuCodeSysteme(EIO), TAccesFichierBase::Illisible);
  EXPECT_EQ(TexteAccesFichierBase({TAccesFichierBase::Illisible, EIO}, "b.zek"),
            "Le fichier b.zek ne peut pas être lu : " + std::string(std::strerror(EIO)));
}

// A file without the right to read it, and a file in a folder that cannot be searched, are refused, not missing:
// by the examination and by the base reader.
TEST_F(AccesFichierBase, DroitRefuseNEstPasUnFichierAbsent) {
  {
    TBaseCompteurs base;
    ASSERT_TRUE(SansErreur(base.Creer(Chemin("ferme.zek"))));
  }
  fs::create_directory(dossier / "clos");
  EcrireTexte(dossier / "clos" / "dedans.zek", "x");
  fs::permissions(Chemin("ferme.zek"), fs::perms::none);
  fs::permissions(dossier / "clos", fs::perms::none);
  const int verdict = SansPrivileges([&] {
    bool bon = true;
    for (const std::string& chemin : {Chemin("ferme.zek"), Chemin("clos/dedans.zek")}) {
      const TExamenFichierBase examen = ExaminerFichierBase(chemin);
      bon = bon && examen.Acces == TAccesFichierBase::AccesRefuse &&
            TexteAccesFichierBase(examen, chemin) == "Lecture du fichier " + chemin + " refusée : droits insuffisants";
      TBaseCompteurs base;
      const std::string texte = TexteLecture(chemin, base, GOF_LectureSeule);
      bon = bon && texte.find("droits insuffisants") != std::string::npos &&
            texte.find("n'existe pas") == std::string::npos;
      if (!bon) std::fprintf(stderr, "%s : %s\n", chemin.c_str(), texte.c_str());
    }
    return bon;
  });
  fs::permissions(dossier / "clos", fs::perms::owner_all);
  if (verdict == 2) GTEST_SKIP() << "no unprivileged user to run as";
  EXPECT_EQ(verdict, 0);
}

// The base reader: a missing file, a folder and a file held by another opener each say what they are.
TEST_F(AccesFichierBase, LecteurDeBaseDistingueLesCauses) {
  TBaseCompteurs base;
  const std::string absent = TexteLecture(Chemin("absent.zek"), base, GOF_LectureSeule);
  EXPECT_NE(absent.find("Le fichier n'existe pas !"), std::string::npos) << absent;
  EXPECT_THROW(std::ignore = base.LireFichier(Chemin("absent.zek"), GOF_LectureSeule), EExceptionFichierManquant);

  fs::create_directory(dossier / "dossier.zek");
  const std::string dossierTexte = TexteLecture(Chemin("dossier.zek"), base, GOF_LectureSeule);
  EXPECT_NE(dossierTexte.find("est un dossier"), std::string::npos) << dossierTexte;
  EXPECT_EQ(dossierTexte.find("n'existe pas"), std::string::npos) << dossierTexte;
  EXPECT_THROW(std::ignore = base.LireFichier(Chemin("dossier.zek"), GOF_LectureSeule), EExceptionLectureFichier);

  {
    TBaseCompteurs cree;
    ASSERT_TRUE(SansErreur(cree.Creer(Chemin("tenue.zek"))));
  }
  TBaseCompteurs proprietaire;
  ASSERT_TRUE(SansErreur(proprietaire.LireFichier(Chemin("tenue.zek"), GOF_LectureEcritureExclusive)));
  TBaseCompteurs seconde;
  const std::string tenue = TexteLecture(Chemin("tenue.zek"), seconde, GOF_LectureEcritureExclusive);
  EXPECT_NE(tenue.find("utilisé par un autre processus"), std::string::npos) << tenue;
  for (const char* autre : {"n'existe pas", "est un dossier", "droits insuffisants"})
    EXPECT_EQ(tenue.find(autre), std::string::npos) << tenue;
}

}  // namespace
}  // namespace korvo::tests
