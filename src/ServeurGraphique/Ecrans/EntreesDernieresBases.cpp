#include "ServeurGraphique/Ecrans/EntreesDernieresBases.h"

#include <sys/stat.h>

#include <algorithm>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"

namespace korvo {

namespace {

bool InfosFichier(const std::string& AChemin, struct stat& AInfos) {
  return !AChemin.empty() && ::stat(AChemin.c_str(), &AInfos) == 0 && S_ISREG(AInfos.st_mode);
}

}  // namespace

bool EstFichierOrdinaire(const std::string& AChemin) {
  struct stat infos {};
  return InfosFichier(AChemin, infos);
}

TEntreesDernieresBases EntreesDernieresBases(IGestionDernieresBasesOuvertes& AListe, TDateTime AMaintenant) {
  TEntreesDernieresBases entrees;
  const int32_t nombre = std::min(AListe.GetNbBasesMemorisees(), AListe.GetNbMaxBasesVisibles());
  for (int32_t i = 0; i < nombre; ++i) {
    TEntreeDerniereBase entree;
    entree.Chemin = AListe.GetBaseMemorisee(i);
    entree.Tag = i;
    struct stat infos {};
    TDateTime date = AMaintenant;
    if (InfosFichier(entree.Chemin, infos)) {
      date = TDateTime(DateTimeDepuisUnix(infos.st_mtim.tv_sec, infos.st_mtim.tv_nsec));
      entree.Visible = true;
      entrees.SeparateurVisible = true;
    }
    entree.Libelle = TMethodesConversionChaine::TDateTimeToString(date, false) + ": " + entree.Chemin;
    entrees.Bases.push_back(std::move(entree));
  }
  return entrees;
}

}  // namespace korvo
