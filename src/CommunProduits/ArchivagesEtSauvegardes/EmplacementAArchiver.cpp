#include "CommunProduits/ArchivagesEtSauvegardes/EmplacementAArchiver.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "bases/CheminConfine.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/UtilitairesNomFichierBase.h"
#include "planning/schema/ConfigurationFichierExterne.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

std::string AvecBarres(std::string nom) {
  std::replace(nom.begin(), nom.end(), '\\', '/');
  return nom;
}

std::string LireFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) return {};
  return std::string(std::istreambuf_iterator<char>(f), {});
}

}  // namespace

std::string RemplacerSansCasse(const std::string& texte, const std::string& ancien, const std::string& nouveau) {
  if (ancien.empty()) return texte;
  std::string bas = texte, basAncien = ancien;
  MettreEnMinusculesAscii(bas);
  MettreEnMinusculesAscii(basAncien);
  std::string resultat;
  size_t debut = 0;
  for (size_t p; (p = bas.find(basAncien, debut)) != std::string::npos; debut = p + ancien.size())
    resultat += texte.substr(debut, p - debut) + nouveau;
  return resultat + texte.substr(debut);
}

void TSimulateurExtraction::SimulerExtractionFichier(const std::string& destination, const std::string& nomEntree,
                                                     std::set<std::string>* dossiersEssayes) {
  std::string normalise;
  if (!NormaliserNomEntreeArchive(nomEntree, normalise))
    throw Exception(Format(ArchiveZipConfinee_RS_EntreeRefusee, {nomEntree}));
  const fs::path dossier = (fs::path(destination) / normalise).parent_path();
  std::error_code ec;
  fs::create_directories(dossier, ec);
  std::string chemin;
  if (!fs::is_directory(dossier, ec) || !EssayerCheminConfine(destination, normalise, chemin))
    throw Exception(LireChaine(SimulateurExtracteur_RS_RepertoireNonCree));
  // A file of the folder is created and removed (once a pass); an existing target is only checked.
  if (!dossiersEssayes || !dossiersEssayes->contains(dossier.string())) {
    std::string modele = (dossier / ".simulation.XXXXXX").string();
    const int fd = ::mkostemp(modele.data(), O_CLOEXEC);
    if (fd < 0) throw Exception(chemin + " : " + std::strerror(errno));
    ::close(fd);
    ::unlink(modele.c_str());
    if (dossiersEssayes) dossiersEssayes->insert(dossier.string());
  }
  if (fs::exists(fs::symlink_status(chemin, ec)) &&
      (!fs::is_regular_file(fs::symlink_status(chemin, ec)) || ::access(chemin.c_str(), W_OK) != 0))
    throw Exception(chemin + " : " + std::strerror(errno ? errno : EACCES));
}

TNoeudXml TEmplacementAArchiver::AjouterAuDescriptif(TNoeudXml parent) {
  TDocumentXml* document = parent.Document();
  parent.AjouterEnfant(document->CreerTexte("\n    "));
  return parent.AjouterEnfant(document->CreerElement(GetNomElement()));
}

void TEmplacementAArchiver::ExecuteExtraction(TKvAbUnZipper& unzipper, TNoeudXml racine,
                                              TypeParcoursExtraction parcours) {
  if (parcours == TypeParcoursExtraction::TPE_PourAnalyseCoherence) return;
  TNoeudXml element;
  for (TNoeudXml enfant = racine.PremierEnfant(); enfant; enfant = enfant.Suivant())
    if (enfant.EstElement() && enfant.Nom() == GetNomElement()) {
      element = enfant;
      break;
    }
  if (!element) return;
  for (TNoeudXml noeud : element.Selectionner("descendant-or-self::*[@Emplacement]")) {
    const std::string emplacement = noeud.Attribut("Emplacement").value_or("");
    if (parcours == TypeParcoursExtraction::TPE_PourMiseTags)
      MiseTagsNoeud(unzipper, emplacement);
    else
      ExtraireNoeud(unzipper, emplacement, parcours);
  }
  FinParcours(parcours, element);
}

void TEmplacementAArchiver::ExtraireEntrees(TKvAbUnZipper& unzipper, const std::string& prefixe,
                                            const std::vector<std::string>& masques, TypeParcoursExtraction parcours,
                                            const std::string& ancien, const std::string& nouveau) {
  const bool enMemoire = FDestinationExtraction == DestinationStream;
  if (parcours == TypeParcoursExtraction::TPE_PourAnalyseCoherence ||
      (parcours == TypeParcoursExtraction::TPE_PourSimulation && enMemoire))
    return;
  try {
    unzipper.EffacerMarques();
    if (enMemoire && parcours == TypeParcoursExtraction::TPE_PourExtraction)
      FStreamExtrait = std::make_unique<TMemoryStream>();
    const std::string base = AvecBarres(prefixe);
    for (const std::string& masque : masques) unzipper.MarquerEntrees(base + AvecBarres(masque));
    if (parcours == TypeParcoursExtraction::TPE_PourMiseTags) return;
    std::vector<std::pair<size_t, std::string>> cibles;
    std::set<std::string> dossiersEssayes;
    for (size_t index : unzipper.Marquees()) {
      const std::string& nom = unzipper.Entrees()[index].Normalise;
      if (enMemoire) {
        FNomFichierExtrait = nom;
        const std::string octets = unzipper.ExtraireEnMemoire(index);
        FStreamExtrait->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
        FStreamExtrait->SetPosition(0);
        return;
      }
      const std::string cible = nouveau.empty() ? nom : RemplacerSansCasse(nom, AvecBarres(ancien), nouveau);
      if (parcours == TypeParcoursExtraction::TPE_PourSimulation)
        TSimulateurExtraction::SimulerExtractionFichier(FDestinationExtraction, cible, &dossiersEssayes);
      else
        cibles.emplace_back(index, cible);
    }
    // Flushed once, when the extraction closes the archive.
    unzipper.Extraire(cibles, FDestinationExtraction);
  } catch (...) {
    FStreamExtrait.reset();
    throw;
  }
}

// ---- Base ----

TEmplacementAArchiver_Base::TEmplacementAArchiver_Base(std::string nomBase, std::vector<std::string> extensionsIgnorees,
                                                       bool avecFichiersUtilisateurs, std::string nouveauNomBase,
                                                       std::string destination)
    : TEmplacementAArchiver(std::move(destination)),
      FNomBase(std::move(nomBase)),
      FNouveauNomBase(std::move(nouveauNomBase)),
      FExtensionsIgnorees(std::move(extensionsIgnorees)),
      FAvecFichiersUtilisateurs(avecFichiersUtilisateurs) {}

void TEmplacementAArchiver_Base::Initialiser(TCompresseurAbZipper& compresseur) {
  compresseur.SetBaseDirectory(fs::path(FNomBase).parent_path().string());
}

void TEmplacementAArchiver_Base::AjouterALArchive(TCompresseurAbZipper& compresseur) {
  std::error_code ec;
  TNetBase* chargee = nullptr;
  if (TRef<IListeNetBases> liste = GetListeNetBases()) {
    const int32_t rang = RangBaseCourante();
    TNetBase* base = liste->NetBaseDuRang(rang);
    if (base && liste->BaseDuRangUtilisable(rang) && !base->GetChemin().empty() &&
        fs::weakly_canonical(base->GetChemin(), ec) == fs::weakly_canonical(FNomBase, ec))
      chargee = base;
  }
  if (chargee) {
    // The write reports its own errors; the files are archived as they are on the disk.
    TRef<IResultat> ecriture = chargee->Ecrire();
    (void)ecriture;
    chargee->AjouterFichiersBaseChargee(&compresseur, FAvecFichiersUtilisateurs, FExtensionsIgnorees);
  } else {
    TNetBase::AjouterFichiersBase(FNomBase, &compresseur, FAvecFichiersUtilisateurs, FExtensionsIgnorees);
  }
}

TNoeudXml TEmplacementAArchiver_Base::AjouterAuDescriptif(TNoeudXml parent) {
  TNoeudXml element = TEmplacementAArchiver::AjouterAuDescriptif(parent);
  element.SetAttribut("Emplacement", fs::path(FNomBase).stem().string());
  return element;
}

void TEmplacementAArchiver_Base::ExtraireNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement,
                                               TypeParcoursExtraction parcours) {
  ExtraireEntrees(unzipper, emplacement, {"*.*", "\\UTILISATEURS\\*.*"}, parcours, emplacement, FNouveauNomBase);
}

// ---- Associated folder ----

TEmplacementAArchiver_FichierAssocie::TEmplacementAArchiver_FichierAssocie(uint32_t genre, const std::string& nomBase,
                                                                           std::string nouveauNomBase,
                                                                           std::string destination)
    : TEmplacementAArchiver(std::move(destination)),
      FRacineFichierAssocie(fs::path(nomBase).parent_path().string()),
      FNouveauNomBase(std::move(nouveauNomBase)),
      FNomRepertoireSpecifique(TConfigurationFichierExterneZK::SousRepertoireGenre(genre).value_or("")) {
  FRepertoireFichierDansZip = RadicalNomFichier(nomBase) + "\\" + FNomRepertoireSpecifique;
}

void TEmplacementAArchiver_FichierAssocie::Initialiser(TCompresseurAbZipper&) { FElementsDansArchive = false; }

void TEmplacementAArchiver_FichierAssocie::AjouterALArchive(TCompresseurAbZipper& compresseur) {
  const fs::path dossier = fs::path(FRacineFichierAssocie) / AvecBarres(FRepertoireFichierDansZip);
  std::error_code ec;
  if (RadicalNomFichier(FRepertoireFichierDansZip, DelimiteursNomsWindows).empty() ||
      !fs::is_directory(fs::symlink_status(dossier, ec)))
    return;
  compresseur.SetBaseDirectory(FRacineFichierAssocie);
  FElementsDansArchive = compresseur.AjouterFichiersAvecFiltre(dossier.string(), true) > 0;
}

TNoeudXml TEmplacementAArchiver_FichierAssocie::AjouterAuDescriptif(TNoeudXml parent) {
  if (!FElementsDansArchive) return {};
  TNoeudXml element = TEmplacementAArchiver::AjouterAuDescriptif(parent);
  element.SetAttribut("Emplacement", FRepertoireFichierDansZip);
  return element;
}

void TEmplacementAArchiver_FichierAssocie::ExtraireNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement,
                                                         TypeParcoursExtraction parcours) {
  std::string ancien = RemplacerSansCasse(emplacement, FNomRepertoireSpecifique, "");
  ancien.erase(std::remove_if(ancien.begin(), ancien.end(), [](char c) { return c == '\\' || c == '/'; }),
               ancien.end());
  ExtraireEntrees(unzipper, emplacement, {"\\*\\*.*", "\\*.*"}, parcours, ancien, FNouveauNomBase);
}

void TEmplacementAArchiver_FichierAssocie::MiseTagsNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement) {
  ExtraireEntrees(unzipper, emplacement, {"\\*.*"}, TypeParcoursExtraction::TPE_PourMiseTags, {}, {});
}

// ---- Journal ----

TEmplacementAArchiver_JournalEvenement::TEmplacementAArchiver_JournalEvenement(std::string fichierJournal,
                                                                               std::string destination)
    : TEmplacementAArchiver(std::move(destination)), FFichierJournal(std::move(fichierJournal)) {}

void TEmplacementAArchiver_JournalEvenement::Initialiser(TCompresseurAbZipper&) { FElementsDansArchive = false; }

void TEmplacementAArchiver_JournalEvenement::AjouterALArchive(TCompresseurAbZipper& compresseur) {
  if (FFichierJournal.empty())
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
      FFichierJournal = journaux->GetNomFichier(TypeGenreJournalEvenement::GJE_HTML);
  std::error_code ec;
  if (FFichierJournal.empty() || !fs::is_regular_file(FFichierJournal, ec)) return;
  TFileStream flux(FFichierJournal, TModeFichier::Lecture);
  FElementsDansArchive = compresseur.AjouterFichierDepuisStream(&flux, fs::path(FFichierJournal).filename().string());
}

TNoeudXml TEmplacementAArchiver_JournalEvenement::AjouterAuDescriptif(TNoeudXml parent) {
  if (!FElementsDansArchive) return {};
  TNoeudXml element = TEmplacementAArchiver::AjouterAuDescriptif(parent);
  element.SetAttribut("Emplacement", fs::path(FFichierJournal).filename().string());
  return element;
}

void TEmplacementAArchiver_JournalEvenement::ExtraireNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement,
                                                           TypeParcoursExtraction parcours) {
  ExtraireEntrees(unzipper, emplacement, {""}, parcours, {}, {});
}

// ---- Profiles ----

TEmplacementAArchiver_Profils::TEmplacementAArchiver_Profils(std::string nomFichierProfil, TSourceProfils source,
                                                             std::string destination)
    : TEmplacementAArchiver(std::move(destination)),
      FNomFichierProfil(std::move(nomFichierProfil)),
      FSource(std::move(source)) {}

void TEmplacementAArchiver_Profils::Initialiser(TCompresseurAbZipper&) { FElementsDansArchive = false; }

void TEmplacementAArchiver_Profils::AjouterALArchive(TCompresseurAbZipper& compresseur) {
  std::string octets;
  try {
    if (FSource) {
      octets = FSource();
    } else if (TRef<IGestionNetBaseUtilisateurs> gestion = GetGestionNetBaseUtilisateurs()) {
      const std::string fichier = gestion->NomFichier();
      if (FNomFichierProfil.empty()) FNomFichierProfil = fs::path(fichier).filename().string();
      if (!fichier.empty()) octets = LireFichier(fichier);
    }
  } catch (const std::exception&) {
    octets.clear();
  }
  if (octets.empty() || FNomFichierProfil.empty()) return;
  TMemoryStream flux(reinterpret_cast<const uint8_t*>(octets.data()), static_cast<int64_t>(octets.size()));
  FElementsDansArchive = compresseur.AjouterFichierDepuisStream(&flux, FNomFichierProfil);
}

TNoeudXml TEmplacementAArchiver_Profils::AjouterAuDescriptif(TNoeudXml parent) {
  if (!FElementsDansArchive) return {};
  TNoeudXml element = TEmplacementAArchiver::AjouterAuDescriptif(parent);
  element.SetAttribut("Emplacement", FNomFichierProfil);
  return element;
}

void TEmplacementAArchiver_Profils::ExtraireNoeud(TKvAbUnZipper& unzipper, const std::string& emplacement,
                                                  TypeParcoursExtraction parcours) {
  ExtraireEntrees(unzipper, emplacement, {""}, parcours, {}, {});
}

}  // namespace korvo
