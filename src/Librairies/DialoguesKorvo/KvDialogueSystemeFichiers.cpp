#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"

#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <filesystem>
#include <system_error>

#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Traces/ConversionsTrace.h"
#include "platform/Dossiers.h"
#include "platform/JournalSysteme.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

// Without a QApplication no dialog can open: the choice is refused and journaled.
bool AffichagePossible(const char* AOperation) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) return true;
  plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Avertissement,
                                   Format(KvDialogueSystemeFichiers_RS_SansAffichage, {std::string(AOperation)}));
  return false;
}

QString Q(const std::string& ATexte) { return QString::fromStdString(ATexte); }

TKvDialogueFichiers::TOuvreurDossier& OuvreurDossier() {
  static TKvDialogueFichiers::TOuvreurDossier ouvreur;
  return ouvreur;
}

std::string SansPoint(const std::string& AExtension) {
  const size_t p = AExtension.find('.');
  if (p == std::string::npos) return AExtension;
  std::string e = AExtension;
  e.erase(p, 1);
  return e;
}

std::string SansSeparateurFinal(std::string ADossier) {
  while (ADossier.size() > 1 && ADossier.back() == '/') ADossier.pop_back();
  return ADossier;
}

// Folder, file name, extension, filter, title and options of an open or save dialog.
void Preparer(TCustomizeOpenDialog& ADialogue, const std::string& ANomFile, const std::string& AFilter,
              const std::string& AExtension, const std::string& AInitialRep, const std::string& ATitre,
              TOpenOptions AOptions, bool AAvecNom) {
  ADialogue.SetOptions(AOptions);
  ADialogue.setDefaultSuffix(Q(SansPoint(AExtension)));
  const QStringList filtres = FiltresQt(AFilter);
  if (!filtres.isEmpty()) ADialogue.setNameFilters(filtres);
  std::string dossier = AAvecNom ? PartieDossier(ANomFile) : std::string();
  if (dossier.empty()) dossier = AInitialRep;
  if (!dossier.empty()) ADialogue.setDirectory(Q(dossier));
  if (AAvecNom && !PartieNom(ANomFile).empty()) ADialogue.selectFile(Q(PartieNom(ANomFile)));
  if (!ATitre.empty()) ADialogue.setWindowTitle(Q(ATitre));
}

bool Executer(QFileDialog& ADialogue) {
  return ADialogue.exec() == QDialog::Accepted && !ADialogue.selectedFiles().isEmpty();
}

// A folder made for the occasion goes again (when still empty) unless the user chose inside it.
void RetirerSiInutile(bool ACree, const std::string& APrepare, bool AConfirme, const std::string& AChoisi) {
  if (!ACree || APrepare.empty()) return;
  std::error_code ec;
  if (!fs::is_directory(APrepare, ec)) return;
  if (AConfirme && AChoisi.rfind(SansSeparateurFinal(APrepare), 0) == 0) return;
  fs::remove(APrepare, ec);
}

}  // namespace

bool TKvDialogueFichiers::ChoisirRepertoire(std::string& ANomPath, const std::string& ATitre,
                                            const std::string& ALabelButton, QWidget* AOwner,
                                            bool AActualiseCurrentDir) {
  if (!AffichagePossible("ChoisirRepertoire")) return false;
  const QString courant = QDir::currentPath();
  TCustomizeOpenDialog dialogue(AOwner, Q(ALabelButton));
  dialogue.setFileMode(QFileDialog::Directory);
  dialogue.setOption(QFileDialog::ShowDirsOnly, true);
  if (!ATitre.empty()) dialogue.setWindowTitle(Q(ATitre));
  if (!ANomPath.empty()) dialogue.setDirectory(Q(ANomPath));
  const bool confirme = Executer(dialogue);
  if (confirme) {
    const QString choisi = dialogue.selectedFiles().first();
    ANomPath = SansSeparateurFinal(choisi.toStdString()) + "/";
    if (AActualiseCurrentDir) QDir::setCurrent(choisi);
  }
  if (!AActualiseCurrentDir) QDir::setCurrent(courant);
  return confirme;
}

bool TKvDialogueFichiers::ChoisirFichier(std::string& ANomFile, const std::string& AFilter,
                                         const std::string& AExtension, const std::string& AInitialRep,
                                         const std::string& ATitre, const std::string& ALabelButton,
                                         TOpenOptions AOptions, QWidget* AOwner) {
  if (!AffichagePossible("ChoisirFichier")) return false;
  TCustomizeOpenDialog dialogue(AOwner, Q(ALabelButton));
  Preparer(dialogue, ANomFile, AFilter, AExtension, AInitialRep, ATitre, AOptions, true);
  if (!Executer(dialogue)) return false;
  ANomFile = dialogue.selectedFiles().first().toStdString();
  return true;
}

bool TKvDialogueFichiers::ChoisirFichiers(std::vector<std::string>& AFiles, const std::string& AFilter,
                                          const std::string& AExtension, const std::string& AInitialRep,
                                          const std::string& ATitre, const std::string& ALabelButton,
                                          TOpenOptions AOptions, QWidget* AOwner) {
  if (!AffichagePossible("ChoisirFichiers")) return false;
  TCustomizeOpenDialog dialogue(AOwner, Q(ALabelButton));
  Preparer(dialogue, {}, AFilter, AExtension, AInitialRep, ATitre, AOptions, false);
  if (!Executer(dialogue)) return false;
  AFiles.clear();
  for (const QString& f : dialogue.selectedFiles()) AFiles.push_back(f.toStdString());
  return true;
}

bool TKvDialogueFichiers::ChoisirFichierPourSauvegarde(std::string& ANomFile, const std::string& AFilter,
                                                       const std::string& AExtension, const std::string& AInitialRep,
                                                       const std::string& ATitre, const std::string& ALabelButton,
                                                       TOpenOptions AOptions, QWidget* AOwner) {
  if (!AffichagePossible("ChoisirFichierPourSauvegarde")) return false;
  TCustomizeSaveDialog dialogue(AOwner, Q(ALabelButton));
  Preparer(dialogue, ANomFile, AFilter, AExtension, AInitialRep, ATitre, AOptions, true);
  if (!Executer(dialogue)) return false;
  ANomFile = dialogue.selectedFiles().first().toStdString();
  return true;
}

bool TKvDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
    std::string& ANomFile, const std::string& AFilter, const std::string& AExtension, const std::string& ATitreGroupe,
    const std::vector<std::string>& ALibelles, std::vector<bool>& ACoches, const std::string& AInitialRep,
    const std::string& ATitre, TOpenOptions AOptions, QWidget* AOwner) {
  if (!AffichagePossible("ChoisirFichierPourSauvegardeAvecBoitesACocher")) return false;
  TParametreZipSaveDialog dialogue(AOwner);
  Preparer(dialogue, ANomFile, AFilter, AExtension, AInitialRep, ATitre, AOptions, true);
  dialogue.PanelHautVisible = false;
  dialogue.TitreGroupe = Q(ATitreGroupe);
  dialogue.SetNombreDeParametre(static_cast<int>(ACoches.size()));
  // The captions and states of the first five boxes, as far as both lists go.
  const size_t nombre = std::min<size_t>({5, ACoches.size(), ALibelles.size()});
  for (size_t i = 0; i < nombre; ++i) {
    dialogue.Parametre(static_cast<int>(i) + 1)->SetCaption(Q(ALibelles[i]));
    dialogue.Parametre(static_cast<int>(i) + 1)->SetChecked(ACoches[i]);
  }
  if (!Executer(dialogue)) return false;
  ANomFile = dialogue.selectedFiles().first().toStdString();
  for (size_t i = 0; i < nombre; ++i) ACoches[i] = dialogue.Parametre(static_cast<int>(i) + 1)->Checked();
  return true;
}

std::string TKvDialogueFichiers::RepertoireFichierLocalParDefaut(const std::string& ATypeFichier) {
  // The kind is a plain name: no separator, never "..".
  std::string type = ConvertirEnNomFichier(ATypeFichier);
  if (type.empty() || type == "." || type == "..") type = "_";
  return (plateforme::DossierDonneesUtilisateur() / type).string();
}

bool TKvDialogueFichiers::PreparerRepertoire(std::string& ARepertoire, const std::string& ATypeFichier) {
  std::error_code ec;
  if (!ARepertoire.empty() && fs::exists(ARepertoire, ec)) return false;
  if (!ARepertoire.empty() && fs::create_directories(ARepertoire, ec) && !ec) return true;
  const std::string defaut = RepertoireFichierLocalParDefaut(ATypeFichier);
  if (ARepertoire == defaut) {
    ARepertoire.clear();
    return false;
  }
  ARepertoire = defaut;
  if (fs::exists(defaut, ec)) return false;
  if (fs::create_directories(defaut, ec) && !ec) return true;
  ARepertoire.clear();
  return false;
}

bool TKvDialogueFichiers::EnregistrerLeFichierSous(std::string& ANomRepertoire, std::string& ANomFichier,
                                                   bool AConfirmationEcrasement, const std::string& ATypeFichier,
                                                   const std::string& AExtension) {
  try {
    if (!AffichagePossible("EnregistrerLeFichierSous")) return false;
    ANomFichier = ConvertirEnNomFichier(ANomFichier);
    const bool cree = PreparerRepertoire(ANomRepertoire, ATypeFichier);
    const std::string prepare = ANomRepertoire;
    const std::string filtre =
        LireChaine(KvDialogueSystemeFichiers_RS_Fichiers) + " " + ATypeFichier + "|*" + AExtension;
    const std::string titre = LireChaine(KvDialogueSystemeFichiers_RS_EnregistrerFichiers) + " *" + AExtension + " " +
                              LireChaine(KvDialogueSystemeFichiers_RS_Sous) + " :";
    TOpenOptions options = ofEnableSizing | ofHideReadOnly;
    if (AConfirmationEcrasement) options |= ofOverwritePrompt;
    std::string nom = ANomFichier;
    const bool confirme = ChoisirFichierPourSauvegarde(nom, filtre, ATypeFichier, prepare.empty() ? "" : prepare + "/",
                                                       titre, {}, options, nullptr);
    std::string choisi;
    if (confirme) {
      choisi = SansSeparateurFinal(PartieDossier(nom));
      // The name without its extension (only when it ends with it).
      const std::string extension = "." + SansPoint(AExtension);
      if (nom.size() > extension.size() && nom.compare(nom.size() - extension.size(), extension.size(), extension) == 0)
        nom.resize(nom.size() - extension.size());
      ANomFichier = nom;
    }
    RetirerSiInutile(cree, prepare, confirme, choisi);
    ANomRepertoire = choisi;
    return confirme;
  } catch (const std::exception&) {
    return false;
  }
}

bool TKvDialogueFichiers::EnregistrerLesFichiersDans(std::string& ANomRepertoire, const std::string& ATypeFichier,
                                                     bool AActualiseCurrentDir) {
  try {
    if (!AffichagePossible("EnregistrerLesFichiersDans")) return false;
    const bool cree = PreparerRepertoire(ANomRepertoire, ATypeFichier);
    const std::string prepare = ANomRepertoire;
    std::string dossier = prepare;
    const bool confirme =
        ChoisirRepertoire(dossier, LireChaine(KvDialogueSystemeFichiers_RS_EnregistrerDans),
                          LireChaine(KvDialogueSystemeFichiers_RS_Valider), nullptr, AActualiseCurrentDir);
    if (confirme) dossier = SansSeparateurFinal(dossier);
    RetirerSiInutile(cree, prepare, confirme, dossier);
    ANomRepertoire = confirme ? dossier : prepare;
    return confirme;
  } catch (const std::exception&) {
    return false;
  }
}

bool TKvDialogueFichiers::SupprimerFichierExistant(const std::string& ANomFichier) {
  std::error_code ec;
  if (ANomFichier.empty() || !fs::is_regular_file(fs::symlink_status(ANomFichier, ec))) return false;
  return fs::remove(ANomFichier, ec) && !ec;
}

bool TKvDialogueFichiers::OuvertureExplorateur(const std::string& ARepertoire) {
  if (!AffichagePossible("OuvertureExplorateur")) return false;
  std::error_code ec;
  if (ARepertoire.empty() || !fs::is_directory(ARepertoire, ec)) return false;
  if (OuvreurDossier()) return OuvreurDossier()(ARepertoire);
  return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(ARepertoire)));
}

void TKvDialogueFichiers::SetOuvreurDossier(TOuvreurDossier AOuvreur) { OuvreurDossier() = std::move(AOuvreur); }

}  // namespace korvo
