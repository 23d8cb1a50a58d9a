#include "CommunProduits/ArchivagesEtSauvegardes/InventaireSauvegardesArchives.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "serveur/UtilitaireParametresBase.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

TDateTime DateDerniereEcriture(const fs::path& AChemin) {
  struct stat st {};
  if (::stat(AChemin.c_str(), &st) != 0) return TDateTime();
  return TDateTime(DateTimeDepuisUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec));
}

bool EstFichier(const fs::path& AChemin) {
  std::error_code ec;
  return fs::is_regular_file(AChemin, ec);
}

TypeAffichageListeArchi Entree(TypeEnumereTypeArchi AType, const fs::path& AChemin, IInstanciateurBase* AInstanciateur,
                               bool AZippe) {
  TypeAffichageListeArchi e;
  e.TypeArchi = AType;
  e.DateArchi = DateDerniereEcriture(AChemin);
  e.CheminCompletBase = AChemin.string();
  LireIdentiteEntree(e.CheminCompletBase, e, AInstanciateur, AZippe);
  return e;
}

}  // namespace

TypeIdentite TypeIdentite::DeCarte(const TCarteIdentiteZK& c) {
  TypeIdentite i;
  i.NbMatieres = c.NbMatieres;
  i.NbProfs = c.NbProfs;
  i.NbClasses = c.NbClasses;
  i.NbTDs = c.NbTDs;
  i.NbOptions = c.NbOptions;
  i.NbGroupes = c.NbGroupes;
  i.NbSalles = c.NbSalles;
  i.NbSites = c.NbSites;
  i.AvecSites = c.AvecGestionSites;
  i.NbEleves = c.NbEleves;
  i.AvecEleves = c.AvecGestionEleves;
  i.NbResponsables = c.NbResponsables;
  i.NbCours = c.NbCours;
  i.NbModules = c.NbModules;
  i.NbCursus = c.NbCursus;
  i.AvecCursus = c.AvecGestionCursus;
  i.NbDemandes = c.NbDemandes;
  i.NbProgrammes = c.NbProgrammes;
  i.NbAbsencesEleves = c.NbAbsencesEleves;
  i.NbDocsJoints = c.NbDocJoint;
  i.NbDevoirs = c.NbDevoirs;
  i.NbNotes = c.NbNotes;
  i.NbAppreciations = c.NbAppreciations;
  return i;
}

void LireIdentiteEntree(const std::string& AChemin, TypeAffichageListeArchi& AEntree,
                        IInstanciateurBase* AInstanciateur, bool AZippe) {
  TCarteIdentiteZK carte;
  if (AZippe)
    LireCarteIdentiteArchiveZip(AChemin, ".zek", carte, AInstanciateur);
  else
    LireCarteIdentiteFichierBase(AChemin, carte, AInstanciateur);
  AEntree.Identite = TypeIdentite::DeCarte(carte);
}

bool TXiAffichageListeArchi::Remplir(const TypeParametresSauvegarde& ASauvegarde,
                                     const TypeParametresArchivage& AArchivage) {
  TRef<IListeNetBases> liste = GetListeNetBases();
  TNetBase* base = NetBaseCourante();
  if (!base) return true;
  TRef<IFournisseurInstanciateurBaseAuxiliaire> fournisseur =
      Supports<IFournisseurInstanciateurBaseAuxiliaire>(TRef<IInterface>(liste));
  TRef<IInstanciateurBase> instanciateur =
      fournisseur ? fournisseur->CreerInstanciateurBaseAuxiliaire() : TRef<IInstanciateurBase>();
  Remplir(fs::path(base->GetChemin()).filename().string(), ASauvegarde.RepertoireSauvegarde,
          AArchivage.RepertoireArchivage, instanciateur.get());
  return true;
}

void TXiAffichageListeArchi::Remplir(const std::string& ANomBase, const std::string& ARepertoireSauvegarde,
                                     const std::string& ARepertoireArchivage, IInstanciateurBase* AInstanciateur) {
  const std::string racine = fs::path(ANomBase).stem().string();
  if (racine.empty()) return;
  std::error_code ec;
  // Backups: "<stem>*.sauv", files only.
  if (!ARepertoireSauvegarde.empty() && fs::is_directory(ARepertoireSauvegarde, ec)) {
    std::vector<fs::path> fichiers;
    for (fs::directory_iterator it(ARepertoireSauvegarde, ec), fin; !ec && it != fin; it.increment(ec)) {
      const std::string nom = it->path().filename().string();
      if (CommenceParSansCasseAscii(nom, racine) && FinitParSansCasseAscii(nom, ".sauv") && EstFichier(it->path()))
        fichiers.push_back(it->path());
    }
    std::sort(fichiers.begin(), fichiers.end());
    for (const fs::path& f : fichiers) Ajouter(Entree(TypeEnumereTypeArchi::Sauvegarde, f, AInstanciateur, false));
  }
  // Archives: in each folder, "<stem>.arch" (unzipped), else "<stem>.arch.zip".
  ec.clear();
  if (!ARepertoireArchivage.empty() && fs::is_directory(ARepertoireArchivage, ec)) {
    std::vector<fs::path> dossiers;
    for (fs::directory_iterator it(ARepertoireArchivage, ec), fin; !ec && it != fin; it.increment(ec)) {
      std::error_code e;
      if (it->is_directory(e)) dossiers.push_back(it->path());
    }
    std::sort(dossiers.begin(), dossiers.end());
    for (const fs::path& d : dossiers) {
      if (const fs::path arch = d / (racine + ".arch"); EstFichier(arch))
        Ajouter(Entree(TypeEnumereTypeArchi::Archive, arch, AInstanciateur, false));
      else if (const fs::path zip = d / (racine + ".arch.zip"); EstFichier(zip))
        Ajouter(Entree(TypeEnumereTypeArchi::Archive, zip, AInstanciateur, true));
    }
  }
}

void TXiAffichageListeArchi::Ajouter(TypeAffichageListeArchi AEntree) {
  FEntrees.push_back(std::move(AEntree));
  const size_t rang = FEntrees.size() - 1;
  const auto position = std::upper_bound(FOrdreDate.begin(), FOrdreDate.end(), rang, [this](size_t a, size_t b) {
    return FEntrees[a].DateArchi > FEntrees[b].DateArchi;
  });
  FOrdreDate.insert(position, rang);
}

const TypeAffichageListeArchi& TXiAffichageListeArchi::EntreeParDate(size_t ARang) const {
  return FEntrees.at(FOrdreDate.at(ARang - 1));
}

void RechercherSauvegardesEtArchives(const TypeParametresSauvegarde& ASauvegarde,
                                     const TypeParametresArchivage& AArchivage,
                                     TArrayOfTypeAffichageListeArchi& AEntrees) {
  TXiAffichageListeArchi table;
  table.Remplir(ASauvegarde, AArchivage);
  AEntrees = table.EntreesDansLOrdreTrouve();
}

}  // namespace korvo
