#include "CommunProduits/ArchivagesEtSauvegardes/TacheArchivage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/ConstructeurArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/HorlogeArchivages.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "bases/I_Serveur.h"
#include "bases/NetBase.h"
#include "serveur/AbonnementEvenements.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"
#include "serveur/EvenementEtatApplication.h"
#include "tables/Publisher.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCategorie = "Archivage";
constexpr size_t kDossiersConsideres = 100;

std::string Deux(int32_t n) {
  char t[8];
  std::snprintf(t, sizeof t, "%02d", n);
  return t;
}

std::string FormatJour(TDateTime d) {  // dd/mm/yyyy
  int32_t a, m, j;
  DecoderDate(d, a, m, j);
  return Deux(j) + "/" + Deux(m) + "/" + std::to_string(a);
}

std::string FormatHeure(TDateTime d) {  // hh:nn:ss:z
  int32_t h, mi, s, ms;
  DecoderHeure(d, h, mi, s, ms);
  return Deux(h) + ":" + Deux(mi) + ":" + Deux(s) + ":" + std::to_string(ms);
}

std::string Parametres(const TypeParametresArchivage& p, const std::string& titre) {
  std::string texte = "--------------" + titre + "----------------\r\n";
  texte += "          Heure archivage         : " + FormatHeure(p.HeureArchivage) + "\r\n";
  texte += "          Date prochain archivage : " + FormatJour(p.DateProchainArchivage) + " " +
           FormatHeure(p.DateProchainArchivage) + "\r\n";
  texte += "          Repertoire archivage    : " + p.RepertoireArchivage + "\r\n";
  texte += "          Nombre d'archives      : " + std::to_string(p.NombreArchivesMax);
  if (!p.ArchivageActif) texte = "          ARCHIVAGE INACTIF + (" + texte + ")";
  return texte + "\r\n------------------------------";
}

std::string Joindre(const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& l : lignes) texte += (texte.empty() ? "" : "\n") + l;
  return texte;
}

// The next occurrence of the time of day after `maintenant` (today's when still ahead).
TDateTime ProchaineOccurrence(TDateTime maintenant, TDateTime heure) {
  TDateTime date = DatePart(maintenant) + HeurePart(heure).Valeur();
  while (!(date > maintenant)) date += 1.0;
  return date;
}

// A day folder that may be removed: a real folder (no link) holding only regular files named "*.arch.zip" or
// "*.arch".
bool DossierDArchivesSeules(const fs::path& dossier) {
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(dossier, ec))) return false;
  for (fs::directory_iterator it(dossier, ec), fin; it != fin; it.increment(ec)) {
    if (ec) return false;
    const std::string nom = it->path().filename().string();
    if (!fs::is_regular_file(it->symlink_status(ec)) ||
        !(FinitParSansCasseAscii(nom, ".arch.zip") || FinitParSansCasseAscii(nom, ".arch")))
      return false;
  }
  return !ec;
}

// Follows (or stops following) every change of the archive parameter block, when it has a publisher.
void AbonnerParametres(bool abonner, TParametresCPArchivage* parametres, const void* abonne, uintptr_t etiquette,
                       std::function<void()> rappel) {
  if (TPublisherParametresBase* publisher = parametres->GetPublisher())
    publisher->GestionAbonnementParametreBase(
        abonner, parametres, cNotifApresModification, "",
        TypeCallbackNotification(
            abonne, [rappel](TPublisher*, const TypeCheminEvenement&, void*) { rappel(); }, etiquette));
}

}  // namespace

std::string NomDossierJourArchive(TDateTime date) {
  int32_t a, m, j;
  DecoderDate(date, a, m, j);
  return std::to_string(a) + "-" + std::to_string(m) + "-" + std::to_string(j);
}

bool LireDossierJourArchive(const std::string& nom, TDateTime& date) {
  int32_t parties[3] = {0, 0, 0};
  size_t partie = 0, chiffres = 0;
  for (char c : nom) {
    if (c == '-') {
      if (chiffres == 0 || ++partie > 2) return false;
      chiffres = 0;
    } else if (c >= '0' && c <= '9' && chiffres < 4) {
      parties[partie] = parties[partie] * 10 + (c - '0');
      ++chiffres;
    } else {
      return false;
    }
  }
  return partie == 2 && chiffres > 0 && EssayerEncoderDate(parties[0], parties[1], parties[2], date);
}

// ---- Task ----

TTacheArchivageCP::TTacheArchivageCP(TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase* ABase,
                                     TParametresCPArchivage* AParametres, TPublisher* APublisher)
    : TTacheSauvegarde(AGestionnaire, false), FBase(ABase), FParametres(AParametres), FPublisher(APublisher) {
  SetActive(false);
  SetPeriode(TypeDuree::UnJour());
  AbonnerParametres(true, FParametres, this, 1, [this] { AppliquerParametres(); });
}

TTacheArchivageCP::~TTacheArchivageCP() { AbonnerParametres(false, FParametres, this, 1, {}); }

std::string TTacheArchivageCP::GetFichierBase() const { return FBase ? FBase->GetChemin() : FFichierBase; }

void TTacheArchivageCP::AppliquerParametres() {
  const bool active = GetActive();
  SetActive(false);
  SetPeriode(TypeDuree::UnJour());
  SetDateDebut(ProchaineOccurrence(MaintenantArchivages(), FParametres->GetHeureArchivage()));
  SetActive(active);
}

void TTacheArchivageCP::VerifierActivation(TContexteActivation& contexte) {
  if (FParametres->GetRepertoireArchivage().empty()) {
    const std::string defaut = FParametres->RepertoireParDefaut();
    if (!defaut.empty()) {
      std::error_code ec;
      fs::create_directories(defaut, ec);
      FParametres->SetRepertoireArchivage(defaut);
    }
  }
  if (contexte.FVerifierArchiveSauvegarde && FParametres->GetArchivageActif() &&
      !TFile::DroitReelDEcrireDansRepertoire(FParametres->GetRepertoireArchivage()))
    throw EErreurMiseEnServiceEmplacementArchivageEnLectureSeule(
        "", LireChaine(ErreurEtatApplication_RS_RepertoireArchivageLectureSeule));
}

bool TTacheArchivageCP::PeutSauvegarder() {
  return !EstVerrouillee() && GetActive() && (FBase ? FBase->EstChargee() : !FFichierBase.empty());
}

void TTacheArchivageCP::TraiterException(const Exception&) { FEchec = true; }

TTacheArchivageZK::TTacheArchivageZK(TGestionnaireInvocateursMultiples* AGestionnaire, IServeur* AServeur,
                                     TNetBase* ABase, TParametresCPArchivage* AParametres, TPublisher* APublisher)
    : TTacheArchivageCP(AGestionnaire, ABase, AParametres, APublisher), FServeur(AServeur) {
  if (FServeur)
    AbonnerEvenement<TEvenementChangementActivationTcp>(FServeur->GetGestionnaireEvenements(), true, this,
                                                        &TTacheArchivageZK::SurChangementActivation);
}

TTacheArchivageZK::~TTacheArchivageZK() {
  if (FServeur)
    AbonnerEvenement<TEvenementChangementActivationTcp>(FServeur->GetGestionnaireEvenements(), false, this,
                                                        &TTacheArchivageZK::SurChangementActivation);
}

void TTacheArchivageZK::AppliquerParametres() {
  TTacheArchivageCP::AppliquerParametres();
  SetActive(FServeur && FServeur->EstActif() && GetParametres()->GetArchivageActif());
}

// ---- Archive writer ----

TArchivageBaseCP::TArchivageBaseCP(TTacheArchivageCP* ATache) : TObjetInterfacable(true), FTache(ATache) {}

void TArchivageBaseCP::ApresConstruction() {
  TObjetInterfacable::ApresConstruction();
  FTache->AjouterSauvegardable(this);
  // A lower number of archives kept removes the surplus at once.
  AbonnerParametres(true, FTache->GetParametres(), this, 2, [this] { DetruireAnciennesArchivesSiBesoin(); });
}

void TArchivageBaseCP::Detacher() {
  if (!FTache) return;
  AbonnerParametres(false, FTache->GetParametres(), this, 2, {});
  TTacheArchivageCP* tache = FTache;
  FTache = nullptr;
  tache->EnleverSauvegardable(this);
}

void TArchivageBaseCP::Journal(const std::string& APriorite, const std::string& AInfos, const std::string& ADetail,
                               uint32_t ANiveau) {
  if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(kCategorie, APriorite, AInfos, ADetail, ANiveau);
}

void TArchivageBaseCP::SignalerErreur(const std::string& AMessage) {
  if (TPublisher* publisher = FTache->GetPublisher())
    PublierEvenementEtatApplication(*publisher, ECA_EchecArchivage, {AMessage});
}

void TArchivageBaseCP::Sauvegarder(TRef<IErreur>&) {
  std::vector<std::string> traces{"TArchivageBase.Sauvegarder > ARCHIVAGE"};
  bool echecDossiers = false;
  try {
    TypeParametresArchivage p = FTache->GetParametres()->Valeurs();
    traces.push_back(Parametres(p, "PARAMETRES DE L'ARCHIVAGE"));
    if (p.ArchivageActif) {
      const TDateTime maintenant = MaintenantArchivages();
      const double ecart = maintenant - p.DateProchainArchivage;
      int32_t h, mi, s, ms;
      DecoderHeure(TDateTime(std::abs(ecart)), h, mi, s, ms);
      traces.push_back(std::string(ecart >= 0 ? "(OK) Now = DateProchainArchivage + "
                                              : "(Problème) Now = DateProchainArchivage - ") +
                       std::to_string(ms));
      traces.push_back("DateProchainArchivage = " + FormatJour(p.DateProchainArchivage) + " " +
                       FormatHeure(p.DateProchainArchivage));
      if (!(p.DateProchainArchivage > maintenant)) echecDossiers = !Archiver(traces);
      p = FTache->GetParametres()->Valeurs();
      p.DateProchainArchivage = ProchaineOccurrence(MaintenantArchivages(), p.HeureArchivage);
      traces.push_back(Parametres(p, "PARAMETRES DU PROCHAIN ARCHIVAGE "));
      try {
        if (FTache->EnregistrerParametres)
          FTache->EnregistrerParametres(p);
        else
          FTache->GetParametres()->SetDateProchainArchivage(p.DateProchainArchivage);
      } catch (const std::exception&) {
        // The next run computes the date again.
      }
      // A headless server shows no message: the journal keeps it.
      if (echecDossiers) traces.push_back(LireChaine(ArchivageCP_RS_EtSauvegardePbArchivage));
    }
  } catch (...) {
    traces.push_back("TArchivageBase.Sauvegarder > FIN");
    FDerniereTrace = Joindre(traces);
    Journal(LireChaine(I_JournalEvenements_RS_PrioriteInfo), FDerniereTrace, "", 2);
    throw;
  }
  traces.push_back("TArchivageBase.Sauvegarder > FIN");
  FDerniereTrace = Joindre(traces);
  Journal(LireChaine(I_JournalEvenements_RS_PrioriteInfo), FDerniereTrace, "", 2);
}

void TArchivageBaseCP::ArchiverManuellement() {
  std::vector<std::string> traces{"SauvegarderManuellement"};
  struct TFin {
    TArchivageBaseCP* A;
    std::vector<std::string>& T;
    ~TFin() {
      A->FDerniereTrace = Joindre(T);
      A->Journal(LireChaine(I_JournalEvenements_RS_PrioriteInfo), A->FDerniereTrace, "SauvegarderManuellement", 2);
    }
  } fin{this, traces};
  Archiver(traces);
}

bool TArchivageBaseCP::Archiver(std::vector<std::string>& ATraces) {
  const TypeParametresArchivage p = FTache->GetParametres()->Valeurs();
  const std::string nom = fs::path(FTache->GetFichierBase()).filename().replace_extension(".arch.zip").string();
  const std::string anomalie = LireChaine(I_JournalEvenements_RS_PrioriteErreur);
  bool resultat = true;
  std::error_code ec;
  const fs::path dossierJour = fs::path(p.RepertoireArchivage) / NomDossierJourArchive(MaintenantArchivages());
  std::string message;
  if (p.RepertoireArchivage.empty() || (fs::create_directories(p.RepertoireArchivage, ec), ec) ||
      !fs::is_directory(p.RepertoireArchivage, ec)) {
    message = Format("Impossible de créer ou d'accéder au répertoire des archives '%s'.", {p.RepertoireArchivage});
  } else if ((fs::create_directory(dossierJour, ec), ec) || !fs::is_directory(dossierJour, ec)) {
    message = Format("Impossible de créer ou d'accéder au sous-répertoire d'archivage '%s'.", {dossierJour.string()});
  }
  if (!message.empty()) {
    ATraces.push_back(message);
    Journal(anomalie, message, "", 1);
    resultat = false;
    FTache->SetEchec();
    SignalerErreur(FormatJour(MaintenantArchivages()));
  } else {
    const std::string chemin = (dossierJour / nom).string();
    std::string erreur;
    if (ConstruireArchive(chemin, erreur)) {
      ATraces.push_back(LireChaine(ArchivageCP_RS_EvtArchivageSucces) + "-" + chemin);
      Journal(LireChaine(I_JournalEvenements_RS_PrioriteInfo), LireChaine(ArchivageCP_RS_EvtArchivageSucces), chemin,
              1);
    } else {
      SignalerErreur(FormatJour(MaintenantArchivages()));
      FTache->SetEchec();
      ATraces.push_back(LireChaine(ArchivageCP_RS_EvtArchivageErreur) + "-" + chemin);
      Journal(anomalie, LireChaine(ArchivageCP_RS_EvtArchivageErreur) + "\r\n" + chemin, erreur, 1);
    }
  }
  DetruireAnciennesArchivesSiBesoin();
  return resultat;
}

void TArchivageBaseCP::DetruireAnciennesArchivesSiBesoin() {
  std::string trace = "DetruireAnciennesArchivesSiBesoin >>>\r\n";
  const TypeParametresArchivage p = FTache->GetParametres()->Valeurs();
  struct TDossierJour {
    std::string Nom;
    TDateTime Date;
  };
  std::vector<std::string> noms;
  std::error_code ec;
  if (!p.RepertoireArchivage.empty())
    for (fs::directory_iterator it(p.RepertoireArchivage, ec), fin; !ec && it != fin; it.increment(ec))
      if (fs::is_directory(it->symlink_status(ec))) noms.push_back(it->path().filename().string());
  std::sort(noms.begin(), noms.end());
  std::vector<TDossierJour> jours;
  for (const std::string& nom : noms) {
    TDateTime date;
    if (nom.find('-') == std::string::npos || !LireDossierJourArchive(nom, date)) continue;
    jours.push_back({nom, date});
    if (jours.size() == kDossiersConsideres) break;
  }
  bool echec = false;
  const size_t garder = static_cast<size_t>(std::max<int32_t>(p.NombreArchivesMax, 0));
  while (jours.size() > garder) {
    auto plusAncien = std::min_element(jours.begin(), jours.end(), [](const TDossierJour& a, const TDossierJour& b) {
      return DatePart(a.Date) < DatePart(b.Date);
    });
    // The folder read from the listing (not rewritten from its date), removed only when it holds archives alone.
    const fs::path dossier = fs::path(p.RepertoireArchivage) / plusAncien->Nom;
    bool supprime = DossierDArchivesSeules(dossier);
    if (supprime) {
      for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) fs::remove(it->path(), ec);
      supprime = fs::remove(dossier, ec) && !ec;
    } else {
      trace += "Contenu autre que des archives, laissé : " + dossier.string() + "\r\n";
    }
    if (!supprime) {
      trace += "Impossible de supprimer l'archive " + dossier.string() + "\r\n";
      echec = true;
    }
    jours.erase(plusAncien);
  }
  if (echec) trace += LireChaine(ArchivageCP_RS_EtSauvegardePbSurvenuLorsDestruction) + "\r\n";
  Journal(LireChaine(I_JournalEvenements_RS_PrioriteInfo), trace, "", 2);
}

bool TArchivageBaseZK::ConstruireArchive(const std::string& AFichierZip, std::string& AMessage) {
  AMessage.clear();
  const TypeParametresArchivage p = FTache->GetParametres()->Valeurs();
  TypeChoixRecuperation choix;
  choix.AvecPhotos = p.AvecPhoto;
  choix.AvecLettresType = p.AvecLettreType;
  choix.AvecCourriersArchives = false;
  choix.AvecDocumentsJoints = p.AvecDocJoint;
  try {
    TConstructeurArchiveBaseComplete constructeur(FTache->GetFichierBase(), choix, FichierJournal, SourceProfils);
    constructeur.LancerConstruction(AFichierZip);
    return true;
  } catch (const std::exception& e) {
    AMessage = e.what();
    return false;
  }
}

}  // namespace korvo
