#include "serveur/ImplJournalisationOperationCoursZK.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/evaluation/RoutinesCours.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/ParametresAffichage.h"
#include "planning/requetes/RequetesVisuCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kEnTetes[CJ_Nombre] = {
    "DATE_DE_LA_MODIF", "HEURE_DE_LA_MODIF", "OPERATION", "UTILISATEUR",    "MATIERE",          "DUREE",
    "ENSEIGNANT",       "PROMOTION",         "SALLE",     "DATES_DU_COURS", "NOMBRE_DE_SEANCE", "PONDERATION"};

// Two digits of a number (its last two).
std::string Deux(int32_t n) {
  n = (n % 100 + 100) % 100;
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// "yy-mm-dd.txt" read as a day; false for any other name.
bool JourDuNom(const std::string& nom, TDateTime& jour) {
  if (nom.size() != 12 || nom.compare(8, 4, ".txt") != 0 || nom[2] != '-' || nom[5] != '-') return false;
  for (size_t i : {0, 1, 3, 4, 6, 7})
    if (nom[i] < '0' || nom[i] > '9') return false;
  auto nombre = [&](size_t i) { return (nom[i] - '0') * 10 + (nom[i + 1] - '0'); };
  return EssayerEncoderDate(2000 + nombre(0), nombre(3), nombre(6), jour);
}

}  // namespace

// ---- The display queries' columns ----

void TColonnesJournalCoursZK::RemplirColonnesCours(TBaseXiZK& base, uint32_t cours, TypeLigneJournal& ligne) {
  const TypeCours* c = base.XiCours->Contenu(cours);
  if (!c) return;
  ligne[CJ_NombreDeSeance] = std::to_string(c->NombreSemaines);
  if (FPonderation) ligne[CJ_Ponderation] = FPonderation->TextePonderation(base, cours);
  TRequetesZK* requetes = RequetesZK(base);
  if (!requetes) return;
  const TypeDomaine semaines = DomaineDuCours(*c);
  ligne[CJ_Matiere] = StrMatiereCours(base, c->NumeroMatiere);
  ligne[CJ_Duree] = requetes->VisuCours->StrDureeCours(cours);
  ligne[CJ_Enseignant] = StrProfesseursCours(base, cours, DomaineAnneeComplete);
  TypeListeGenreRessource genres = 0;
  ligne[CJ_Promotion] = StrPublicCours(base, cours, semaines, genres);
  ligne[CJ_Salle] = StrSallesCours(base, cours, semaines, false);
  ligne[CJ_DatesDuCours] = requetes->VisuCours->StrDatesCours(cours, DomaineAnneeComplete, "au dd mmm");
}

// ---- The journal ----

TJournalisationOperationCoursZK::TJournalisationOperationCoursZK(TBaseXiZK& base,
                                                                 TRef<IConsultationEtatModeExclusif> consultation,
                                                                 TGestionnaireInvocateursMultiples& evenementsApp,
                                                                 TNetBase* netBase,
                                                                 TRef<IColonnesJournalCours> colonnes, THorloge horloge)
    : FBaseXiZK(base),
      FNetBase(netBase),
      FGestionnaireEvenementsApp(evenementsApp),
      FConsultationEtatModeExclusif(std::move(consultation)),
      FColonnes(colonnes ? std::move(colonnes) : TRef<IColonnesJournalCours>(CreerRef<TColonnesJournalCoursZK>())),
      FHorloge(std::move(horloge)) {
  GetEvenementChangementModeExclusif(FGestionnaireEvenementsApp)
      ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementModeExclusif>>(
          this, &TJournalisationOperationCoursZK::SurChangementModeExclusif));
  if (FNetBase)
    FNetBase->InvocateurEvenementNetBase()->Ajouter(
        TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TJournalisationOperationCoursZK::SurEvenementBase));
}

TJournalisationOperationCoursZK::~TJournalisationOperationCoursZK() {
  GetEvenementChangementModeExclusif(FGestionnaireEvenementsApp)
      ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementModeExclusif>>(
          this, &TJournalisationOperationCoursZK::SurChangementModeExclusif));
  if (FNetBase)
    FNetBase->InvocateurEvenementNetBase()->Enlever(
        TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TJournalisationOperationCoursZK::SurEvenementBase));
  if (FTimer) plateforme::TBoucleEvenements::Principale().AnnulerMinuterie(FTimer);
  FermerJournal();
}

TJournalisationOperationCoursZK* TJournalisationOperationCoursZK::Installer(
    std::unique_ptr<TJournalisationOperationCoursZK> journal) {
  TJournalisationOperationCoursZK* j = journal.get();
  DefinirJournalOperationsCours(j->FBaseXiZK, std::move(journal));
  return j;
}

TDateTime TJournalisationOperationCoursZK::Maintenant() const { return FHorloge ? FHorloge() : korvo::Maintenant(); }

bool TJournalisationOperationCoursZK::ConserverTrace() const {
  return FBaseXiZK.ParametresConfiguration && FBaseXiZK.ParametresConfiguration->GetConserverTrace();
}

std::string TJournalisationOperationCoursZK::DossierJournaux() const {
  if (!FNetBase || FNetBase->GetChemin().empty()) return {};
  const fs::path base(FNetBase->GetChemin());
  std::string nom = base.stem().string();
  nom.erase(0, nom.find_first_not_of(' '));
  nom.erase(nom.find_last_not_of(' ') + 1);
  return (base.parent_path() / nom / "Journaux").string() + "/";
}

std::string TJournalisationOperationCoursZK::NomJournal(TDateTime jour) const {
  int32_t a, m, j;
  DecoderDate(jour, a, m, j);
  return DossierJournaux() + Deux(a) + "-" + Deux(m) + "-" + Deux(j) + ".txt";
}

std::vector<std::pair<TDateTime, std::string>> TJournalisationOperationCoursZK::Journaux() const {
  std::vector<std::pair<TDateTime, std::string>> journaux;
  std::error_code erreur;
  const std::string dossier = DossierJournaux();
  if (dossier.empty()) return journaux;
  for (const fs::directory_entry& e : fs::directory_iterator(dossier, erreur)) {
    TDateTime jour;
    // Only regular files named as a date are journals: nothing else in the folder is counted or deleted.
    if (e.is_regular_file(erreur) && !e.is_symlink(erreur) && JourDuNom(e.path().filename().string(), jour))
      journaux.emplace_back(jour, e.path().string());
  }
  return journaux;
}

void TJournalisationOperationCoursZK::Avertir(const std::string& texte) {
  JournaliserEchec("Journal", LireChaine(ImplJournalisationOperationCoursZK_RS_TitreOuverture), texte);
  if (TApplicationKorvo* application = TInstanceApplicationKorvo::Instance())
    application->AfficherMessage(LireChaine(ImplJournalisationOperationCoursZK_RS_TitreOuverture), texte);
}

void TJournalisationOperationCoursZK::FermerJournal() {
  if (FFichier >= 0) {
    ::close(FFichier);
    FFichier = -1;
  }
  if (!FNomCompletJournalAujourdhui.empty()) ::chmod(FNomCompletJournalAujourdhui.c_str(), 0444);
}

void TJournalisationOperationCoursZK::OuvrirJournal() {
  FNbJournalDejaCreer = static_cast<int32_t>(Journaux().size());
  FermerJournal();
  const std::string dossier = DossierJournaux();
  if (dossier.empty()) return;
  bool cree = false;
  try {
    std::error_code erreur;
    fs::create_directories(dossier, erreur);
    FNomCompletJournalAujourdhui = NomJournal(DatePart(Maintenant()));
    ::chmod(FNomCompletJournalAujourdhui.c_str(), 0644);
    int fd = ::open(FNomCompletJournalAujourdhui.c_str(), O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) {
      fd = ::open(FNomCompletJournalAujourdhui.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      cree = fd >= 0;
    }
    // Others may read the file, not write it while the journal has it open.
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      fd = -1;
    }
    if (fd < 0) throw std::runtime_error(FNomCompletJournalAujourdhui + " : " + std::strerror(errno));
    FFichier = fd;
    if (cree) {
      ++FNbJournalDejaCreer;
      EffacerLesJournauxInutiles();
    }
  } catch (const std::exception& e) {
    if (!FIlyADejaEuUnMessage) {
      FIlyADejaEuUnMessage = true;
      Avertir(LireChaine(ImplJournalisationOperationCoursZK_RS_FichierOuvert) + " (" + e.what() + ")");
    }
    return;
  }
  if (cree) {
    TypeLigneJournal entete;
    for (int i = 0; i < CJ_Nombre; ++i) entete[i] = kEnTetes[i];
    EcrireLigne(entete);
  }
}

int64_t TJournalisationOperationCoursZK::DelaiProchainBasculement() const {
  const TDateTime maintenant = Maintenant();
  const double reste = (DatePart(maintenant).Valeur() + 1.0 - maintenant.Valeur()) * 86'400'000.0;
  return static_cast<int64_t>(reste + 0.5) + 60'000;
}

void TJournalisationOperationCoursZK::MettreAJourTimerJournal() {
  plateforme::VerifierThreadPrincipal("TJournalisationOperationCoursZK::MettreAJourTimerJournal");
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  if (FTimer) boucle.AnnulerMinuterie(std::exchange(FTimer, 0));
  FermerJournal();
  OuvrirJournal();
  FTimer = boucle.ProgrammerMinuterie(
      std::chrono::milliseconds(DelaiProchainBasculement()),
      [this] {
        // The timer that fires is spent.
        FTimer = 0;
        Basculer();
      },
      false);
}

void TJournalisationOperationCoursZK::Basculer() {
  // Called before its time, the armed timer is cancelled by the update (else it would fire on a freed journal).
  MettreAJourTimerJournal();
}

void TJournalisationOperationCoursZK::EcrireLigne(const TypeLigneJournal& ligne) {
  if (FFichier < 0) OuvrirJournal();
  if (FFichier < 0) return;
  std::string texte;
  texte.reserve(256);
  for (int i = 0; i < CJ_Nombre; ++i) {
    if (i) texte += '\t';
    texte += ligne[i];
  }
  texte += "\r\n";
  for (size_t fait = 0; fait < texte.size();) {
    const ssize_t n = ::write(FFichier, texte.data() + fait, texte.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      JournaliserEchec("Journal", FNomCompletJournalAujourdhui, std::strerror(errno));
      return;
    }
    fait += static_cast<size_t>(n);
  }
}

TypeLigneJournal TJournalisationOperationCoursZK::NouvelleLigne(const std::string& operation) const {
  TypeLigneJournal ligne;
  const TDateTime maintenant = Maintenant();
  int32_t a, m, j, h, mi, s, ms;
  DecoderDate(maintenant, a, m, j);
  DecoderHeure(maintenant, h, mi, s, ms);
  ligne[CJ_Date] = Deux(j) + "/" + Deux(m) + "/" + Deux(a);
  ligne[CJ_Heure] = Deux(h) + ":" + Deux(mi) + ":" + Deux(s);
  ligne[CJ_Operation] = operation;
  return ligne;
}

std::string TJournalisationOperationCoursZK::TexteUtilisateur() const {
  TGestionDerniereOperationCours* derniere = GestionDerniereOperationCoursDeBase(FBaseXiZK);
  TRequetesZK* requetes = RequetesZK(FBaseXiZK);
  if (!derniere || !requetes || !requetes->VisuCours) return {};
  return requetes->VisuCours->StrCreateurCours(derniere->GenreModifiant(), derniere->NumeroModifiant(),
                                               {PAI_Nom, PAI_Prenom});
}

void TJournalisationOperationCoursZK::JournaliserOperationGenre(TypeOperationUtilisateur AOperation, uint8_t AGenre,
                                                                uint32_t ANumeroArticle) {
  JournaliserOperationGenre(TOperationUtilisateur::IntituleOperation(AOperation), AGenre, ANumeroArticle);
}

void TJournalisationOperationCoursZK::JournaliserOperationGenre(const std::string& AOperation, uint8_t AGenre,
                                                                uint32_t ANumeroArticle) {
  plateforme::VerifierThreadPrincipal("TJournalisationOperationCoursZK::JournaliserOperationGenre");
  if (!ConserverTrace()) return;
  TypeLigneJournal ligne = NouvelleLigne(AOperation);
  ligne[CJ_Utilisateur] = TexteUtilisateur();
  uint32_t cours = 0;
  if (AGenre == kJournalArticleCours) {
    cours = ANumeroArticle;
    if (!FBaseXiZK.XiCours->Contenu(cours)) {
      ligne[CJ_Matiere] = std::to_string(ANumeroArticle);
      EcrireLigne(ligne);
      return;
    }
  } else if (AGenre == kJournalArticleRelationCours) {
    const TypeRelationCours* relation = FBaseXiZK.XiRelationCours->Contenu(ANumeroArticle);
    if (!relation || !FBaseXiZK.XiCours->Contenu(relation->NumeroCours)) return;
    cours = relation->NumeroCours;
  } else if (AGenre != kJournalSansArticle) {
    return;
  }
  if (cours) {
    try {
      FColonnes->RemplirColonnesCours(FBaseXiZK, cours, ligne);
    } catch (const std::exception& e) {
      JournaliserEchec("Journal", AOperation, e.what());
    }
  }
  EcrireLigne(ligne);
}

void TJournalisationOperationCoursZK::JournaliserModificationMode(bool AEnModeUsageExclusif, bool AAvecSauvegarde) {
  if (!ConserverTrace()) return;
  TypeLigneJournal ligne = NouvelleLigne({});
  if (TRef<IGestionUtilisateurConnecte> utilisateur = GetGestionUtilisateurConnecte())
    ligne[CJ_Utilisateur] = utilisateur->GetLogin();
  ligne[CJ_Matiere] = LireChaine(AEnModeUsageExclusif ? ImplJournalisationOperationCoursZK_RS_EntreeModeExclusif
                                                      : ImplJournalisationOperationCoursZK_RS_SortieModeExclusif);
  if (!AEnModeUsageExclusif)
    ligne[CJ_Duree] = LireChaine(AAvecSauvegarde ? ImplJournalisationOperationCoursZK_RS_AvecSauvegarde
                                                 : ImplJournalisationOperationCoursZK_RS_SansSauvegarde);
  EcrireLigne(ligne);
}

void TJournalisationOperationCoursZK::SurChangementModeExclusif(const TEvenementChangementModeExclusif& evenement) {
  const bool enMode =
      FConsultationEtatModeExclusif ? FConsultationEtatModeExclusif->EstEnModeExclusif() : evenement.aModeExclusif;
  JournaliserModificationMode(enMode, evenement.aModificationsValidees);
}

void TJournalisationOperationCoursZK::SurEvenementBase(TNetBase*, TypeEvenementNetBase evenement) {
  switch (evenement) {
    case evt_FinLectureBase:
    case evt_FinEnregistrerSous:
      if (ConserverTrace()) MettreAJourTimerJournal();
      return;
    case evt_DebutEnregistrerSous:
    case evt_AvantFermetureBase:
      FermerJournal();
      return;
    case evt_DestructionBase:
      FermerJournal();
      FNetBase->InvocateurEvenementNetBase()->Enlever(
          TMethode<void(TNetBase*, TypeEvenementNetBase)>(this, &TJournalisationOperationCoursZK::SurEvenementBase));
      FNetBase = nullptr;
      return;
    default:
      return;
  }
}

bool TJournalisationOperationCoursZK::SupprimerPlusAncien() {
  const TDateTime aujourdhui = DatePart(Maintenant());
  std::vector<std::pair<TDateTime, std::string>> journaux = Journaux();
  const std::pair<TDateTime, std::string>* plusAncien = nullptr;
  for (const auto& j : journaux)
    if (j.first.Valeur() <= aujourdhui.Valeur() && (!plusAncien || j.first.Valeur() <= plusAncien->first.Valeur()))
      plusAncien = &j;
  if (!plusAncien) return false;
  ::chmod(plusAncien->second.c_str(), 0644);
  return ::unlink(plusAncien->second.c_str()) == 0;
}

void TJournalisationOperationCoursZK::EffacerLesJournauxInutiles() {
  FNbJournalDejaCreer = static_cast<int32_t>(Journaux().size());
  const auto n = static_cast<int32_t>(
      FBaseXiZK.ParametresConfiguration ? FBaseXiZK.ParametresConfiguration->GetJoursConservationJournaux() : 0);
  for (int32_t a = FNbJournalDejaCreer - n; a > 0; --a) {
    if (SupprimerPlusAncien())
      --FNbJournalDejaCreer;
    else
      Avertir(LireChaine(ImplJournalisationOperationCoursZK_RS_DestructionAncien));
  }
}

std::unique_ptr<TListeFichiers> TJournalisationOperationCoursZK::GetListeStreamJounaux() {
  auto liste = std::make_unique<TListeFichiers>();
  const auto n = static_cast<int32_t>(
      FBaseXiZK.ParametresConfiguration ? FBaseXiZK.ParametresConfiguration->GetJoursConservationJournaux() : 0);
  const TDateTime aujourdhui = DatePart(Maintenant());
  const std::string nomAujourdhui = NomJournal(aujourdhui);
  if (FFichier >= 0) {
    auto* copie = new TMemoryStream();
    std::vector<uint8_t> tampon(65536);
    for (off_t position = 0;;) {
      const ssize_t lus = ::pread(FFichier, tampon.data(), tampon.size(), position);
      if (lus <= 0) break;
      copie->WriteBuffer(tampon.data(), lus);
      position += lus;
    }
    copie->SetPosition(0);
    liste->AjouterFichier(nomAujourdhui, copie, true);
  }
  for (int32_t jour = 0; jour < n; ++jour) {
    if (jour == 0 && FFichier >= 0) continue;
    const std::string nom = NomJournal(aujourdhui - jour);
    std::error_code erreur;
    if (!fs::is_regular_file(nom, erreur)) continue;
    try {
      auto flux = std::make_unique<TFileStream>(nom, TModeFichier::Lecture);
      liste->AjouterFichier(nom, flux.release(), true);
    } catch (const std::exception& e) {
      JournaliserEchec("Journal", nom, e.what());
    }
  }
  return liste;
}

TFichiersTraceBase FichiersTraceBase(const TBaseXi& ABase) {
  TFichiersTraceBase r;
  auto* journal = dynamic_cast<TJournalisationOperationCoursZK*>(JournalOperationsCours(ABase));
  if (!journal || !journal->ConserverTrace()) return r;
  std::error_code e;
  const std::string nomDossier = journal->DossierJournaux();
  if (nomDossier.empty() || fs::is_symlink(fs::path(nomDossier).parent_path(), e)) return r;
  const fs::path dossier = fs::canonical(nomDossier, e);
  if (e) return r;
  // The folder is "<base folder>/<base name>/Journaux".
  const fs::path dossierBase = dossier.parent_path().parent_path();
  r.Liste = journal->GetListeStreamJounaux();
  for (size_t i = 0; i < r.Liste->Count(); ++i) {
    const TypeItemListeFichier& item = (*r.Liste)[i];
    const fs::path nom(item.NomFichierComplet);
    if (!item.Stream || fs::is_symlink(nom, e) || !fs::is_regular_file(nom, e)) continue;
    const fs::path reel = fs::canonical(nom, e);
    if (e || reel.parent_path() != dossier) continue;
    r.Fichiers.emplace_back(reel.lexically_relative(dossierBase).generic_string(), item.Stream);
  }
  return r;
}

}  // namespace korvo
