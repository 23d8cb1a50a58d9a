#include "http/console/ImplAdminServeurJournalEvenement.h"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "platform/RemplacementFichier.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRoot = "ROOT";
constexpr const char* kNbEvents = "NBEVENTS";
constexpr const char* kJournauxPrecedents = "JOURNAUXPRECEDENTS";
constexpr const char* kJournal = "JOURNAL";
constexpr const char* kEvents = "EVENTS";
constexpr const char* kEvent = "EVENT";
// Counts beyond this are not believed (a damaged counter).
constexpr uint64_t kCompteMax = 1000000000;
// Events kept in the archive, and taken out of the journal, at a rotation.
constexpr int32_t kEvenementsArchives = 501;

// yyyy-mm-ddThh:nn:ss
std::string TexteDate(TDateTime d) {
  int32_t a, mo, j, h, mi, s, ms;
  DecoderDate(d, a, mo, j);
  DecoderHeure(d, h, mi, s, ms);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02dT%02d:%02d:%02d", a, mo, j, h, mi, s);
  return texte;
}

bool LireCompte(const std::string& texte, uint64_t& compte) {
  if (texte.empty()) return false;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), compte);
  return erreur == std::errc() && fin == texte.data() + texte.size() && compte <= kCompteMax;
}

std::vector<TNoeudXml> ElementsEnfants(TNoeudXml parent) {
  std::vector<TNoeudXml> r;
  for (TNoeudXml n = parent.PremierEnfant(); n; n = n.Suivant())
    if (n.EstElement()) r.push_back(n);
  return r;
}

// "JournalAdmin_<n>.xml" with n from 1 to 10000: the only names an archive entry may give.
bool EstNomArchive(const std::string& nom) {
  constexpr std::string_view debut = "JournalAdmin_", fin = ".xml";
  if (nom.size() <= debut.size() + fin.size() || !nom.starts_with(debut) || !nom.ends_with(fin)) return false;
  const std::string chiffres = nom.substr(debut.size(), nom.size() - debut.size() - fin.size());
  int32_t n = 0;
  const auto [p, e] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), n);
  return e == std::errc() && p == chiffres.data() + chiffres.size() && chiffres[0] != '0' && n >= 1 &&
         n <= kNombreMaxArchivesJournalAdmin;
}

bool Existe(const fs::path& chemin) {
  std::error_code e;
  return fs::exists(chemin, e);
}

TNoeudXml AjouterTexte(TDocumentXml& doc, TNoeudXml parent, const char* nom, const std::string& texte) {
  TNoeudXml element = parent.AjouterEnfant(doc.CreerElement(nom));
  element.AjouterEnfant(doc.CreerTexte(texte));
  return element;
}

}  // namespace

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(const fs::path& ADossier)
    : TObjetInterfacable(true), FDossier(ADossier / kDossierJournauxAdmin), FFichier(FDossier / kFichierJournalAdmin) {
  try {
    ChargerOuCreer();
  } catch (const std::exception& e) {
    JournaliserEchec("Application",
                     Format(LireChaine(ImplAdminServeurJournalEvenement_RS_EchecEnregistrement), {FFichier.string()}),
                     e.what());
    FDocument.reset();
  }
  AjouterEvenement(kJournalHistorique, NAJ_Normal, LireChaine(ImplAdminServeurJournalEvenement_RS_RedemarrageServeur));
}

TAdminServeurJournalEvenement::~TAdminServeurJournalEvenement() = default;

fs::path TAdminServeurJournalEvenement::FichierArchive(int32_t numero) const {
  return FDossier / ("JournalAdmin_" + std::to_string(numero) + ".xml");
}

void TAdminServeurJournalEvenement::ChargerOuCreer() {
  FDocument.reset();
  FEvents = {};
  FNbEvents = {};
  if (Existe(FFichier)) {
    std::unique_ptr<TDocumentXml> doc;
    try {
      doc = TDocumentXml::ChargerFichier(FFichier.string());
    } catch (const EXmlErreur&) {
    }
    TNoeudXml racine = doc ? doc->Racine() : TNoeudXml();
    TNoeudXml events = racine && racine.Nom() == kRoot ? doc->Noeud().SelectionnerUn("/ROOT/EVENTS") : TNoeudXml();
    TNoeudXml nb = events ? doc->Noeud().SelectionnerUn("/ROOT/NBEVENTS/text()") : TNoeudXml();
    if (nb) {
      FDocument = std::move(doc);
      FDocument->SetDeclaration(true, "UTF-8");
      FEvents = events;
      FNbEvents = nb;
      uint64_t compte = 0;
      if (!LireCompte(FNbEvents.Valeur(), compte)) {
        // Recounted from the events rather than left unreadable (every later count would fail).
        const auto nombre = static_cast<int32_t>(ElementsEnfants(FEvents).size());
        FTraceRecompte =
            Format(LireChaine(ImplAdminServeurJournalEvenement_RS_CompteurRecompte), {FNbEvents.Valeur(), nombre});
        FNbEvents.SetValeur(std::to_string(nombre));
      }
      return;
    }
    // An unreadable journal is set aside, never written over.
    for (int32_t i = 1; i <= kNombreMaxArchivesJournalAdmin; ++i) {
      const fs::path aCote = FDossier / ("JournalAdmin.illisible_" + std::to_string(i) + ".xml");
      if (Existe(aCote)) continue;
      std::error_code e;
      fs::rename(FFichier, aCote, e);
      if (e) throw Exception(FFichier.string() + " : " + e.message());
      JournaliserEchec("Application",
                       Format(LireChaine(ImplAdminServeurJournalEvenement_RS_JournalIllisible), {aCote.string()}),
                       FFichier.string(), TGraviteEchec::Avertissement);
      break;
    }
  }
  Creer();
  Sauver();
}

void TAdminServeurJournalEvenement::Creer() {
  FDocument = std::make_unique<TDocumentXml>();
  FDocument->SetDeclaration(true, "UTF-8");
  TNoeudXml racine = FDocument->CreerElement(kRoot);
  FDocument->SetRacine(racine);
  FNbEvents = AjouterTexte(*FDocument, racine, kNbEvents, "0").PremierEnfant();
  racine.AjouterEnfant(FDocument->CreerElement(kJournauxPrecedents));
  FEvents = racine.AjouterEnfant(FDocument->CreerElement(kEvents));
}

void TAdminServeurJournalEvenement::AjouterEvenement(const std::string& code, int32_t niveau,
                                                     const std::string& texte) {
  plateforme::VerifierThreadPrincipal("TAdminServeurJournalEvenement::AjouterEvenement");
  try {
    if (!FDocument) ChargerOuCreer();
    auto ajouter = [&](const std::string& categorie, int32_t statut, const std::string& message) {
      TNoeudXml event = FEvents.AjouterEnfant(FDocument->CreerElement(kEvent));
      AjouterTexte(*FDocument, event, "CATEGORIE", categorie);
      AjouterTexte(*FDocument, event, "STATUT", std::to_string(statut));
      AjouterTexte(*FDocument, event, "MESSAGE", message);
      AjouterTexte(*FDocument, event, "DATE", TexteDate(Maintenant()));
      CompterEtArchiver();
    };
    if (!FTraceRecompte.empty()) {
      const std::string trace = std::move(FTraceRecompte);
      FTraceRecompte.clear();
      ajouter(kJournalTrace, NAJ_Erreur, trace);
    }
    ajouter(code, niveau, texte);
    Sauver();
  } catch (const std::exception& e) {
    JournaliserEchec("Application",
                     Format(LireChaine(ImplAdminServeurJournalEvenement_RS_EchecEnregistrement), {FFichier.string()}),
                     e.what());
  }
}

void TAdminServeurJournalEvenement::CompterEtArchiver() {
  uint64_t compte = 0;
  if (!LireCompte(FNbEvents.Valeur(), compte)) compte = ElementsEnfants(FEvents).size() - 1;
  const uint64_t n = compte + 1;
  if (n < static_cast<uint64_t>(kSeuilRotationJournalAdmin)) {
    FNbEvents.SetValeur(std::to_string(n));
    return;
  }
  int32_t numero = 0;
  for (int32_t m = 1; m <= kNombreMaxArchivesJournalAdmin && numero == 0; ++m)
    if (!Existe(FichierArchive(m))) numero = m;
  if (numero == 0) return;  // every name taken: the count stays, the next event tries again

  TDocumentXml archive;
  archive.SetDeclaration(true, "UTF-8");
  TNoeudXml copie = archive.Importer(FDocument->Racine(), true);
  archive.SetRacine(copie);
  std::vector<TNoeudXml> garder = ElementsEnfants(FEvents);
  const bool tailler = garder.size() > static_cast<size_t>(kEvenementsArchives - 1);
  if (TNoeudXml events = copie.SelectionnerUn(kEvents); events && tailler) {
    std::vector<TNoeudXml> enfants = ElementsEnfants(events);
    for (size_t i = kEvenementsArchives; i < enfants.size(); ++i) enfants[i].Retirer();
  }
  for (const char* nom : {kNbEvents, kJournauxPrecedents})
    if (TNoeudXml n = copie.SelectionnerUn(nom)) n.Retirer();
  std::string erreur;
  // The events leave the journal only once their archive is written.
  if (!plateforme::RemplacerFichierAtomique(FichierArchive(numero), archive.Xml(), &erreur, 0600, 0700)) {
    FNbEvents.SetValeur(std::to_string(n));
    JournaliserEchec(
        "Application",
        Format(LireChaine(ImplAdminServeurJournalEvenement_RS_EchecEnregistrement), {FichierArchive(numero).string()}),
        erreur);
    return;
  }
  if (tailler)
    for (size_t i = 0; i < static_cast<size_t>(kEvenementsArchives); ++i) garder[i].Retirer();
  FNbEvents.SetValeur(std::to_string(n / 2 - 1));
  TNoeudXml precedents = FDocument->Noeud().SelectionnerUn("/ROOT/JOURNAUXPRECEDENTS");
  if (!precedents) {
    precedents = FDocument->CreerElement(kJournauxPrecedents);
    FDocument->Racine().InsererAvant(precedents, FEvents);
  }
  TNoeudXml journal = FDocument->CreerElement(kJournal);
  journal.AjouterEnfant(FDocument->CreerTexte(FichierArchive(numero).filename().string()));
  precedents.InsererAvant(journal, precedents.PremierEnfant());
}

bool TAdminServeurJournalEvenement::Sauver() {
  std::string erreur;
  if (plateforme::RemplacerFichierAtomique(FFichier, FDocument->Xml(), &erreur, 0600, 0700)) {
    FEchecSignale = false;
    return true;
  }
  // Once per run of failures; the next event saves again, the events kept in memory meanwhile.
  if (!FEchecSignale)
    JournaliserEchec("Application",
                     Format(LireChaine(ImplAdminServeurJournalEvenement_RS_EchecEnregistrement), {FFichier.string()}),
                     erreur);
  FEchecSignale = true;
  return false;
}

bool TAdminServeurJournalEvenement::ArchiveExiste(uint32_t k, std::string* nom) const {
  TNoeudXml precedents = FDocument->Noeud().SelectionnerUn("/ROOT/JOURNAUXPRECEDENTS");
  if (!precedents) return false;
  const std::vector<TNoeudXml> journaux = ElementsEnfants(precedents);
  if (k == 0 || journaux.size() < k) return false;
  const std::string texte = journaux[k - 1].Texte();
  if (texte.empty() || !EstNomArchive(texte) || !Existe(FDossier / texte)) return false;
  if (nom) *nom = texte;
  return true;
}

std::string TAdminServeurJournalEvenement::GetJournal(const std::vector<std::string>& categories, uint32_t index) {
  plateforme::VerifierThreadPrincipal("TAdminServeurJournalEvenement::GetJournal");
  try {
    if (!FDocument) ChargerOuCreer();
    if (!FDocument->Noeud().SelectionnerUn("/ROOT/JOURNAUXPRECEDENTS")) return {};
    std::unique_ptr<TDocumentXml> archive;
    const TDocumentXml* source = FDocument.get();
    bool precedent = false, suivant = false;
    if (index == 0) {
      suivant = ArchiveExiste(1);
    } else {
      precedent = index == 1 || ArchiveExiste(index - 1);
      suivant = ArchiveExiste(index + 1);
      std::string nom;
      if (!ArchiveExiste(index, &nom)) return {};
      archive = TDocumentXml::ChargerFichier((FDossier / nom).string());
      source = archive.get();
    }
    std::string filtre;
    for (const std::string& categorie : categories) {
      std::string c;
      for (char x : categorie)
        if (x != '/' && x != '.' && x != '"') c += x;
      if (!filtre.empty()) filtre += " or ";
      filtre += ".=\"" + c + "\"";
    }
    // An empty list gives "[]", which is no expression: the empty answer.
    const std::vector<TNoeudXml> choisis =
        source->Noeud().Selectionner(Format("/%s/%s/%s/%s[%s]/..", {kRoot, kEvents, kEvent, "CATEGORIE", filtre}));
    TDocumentXml reponse;
    TNoeudXml racine = reponse.CreerElement(kRoot);
    reponse.SetRacine(racine);
    AjouterTexte(reponse, racine, "JOURNALPRECEDENT", precedent ? "true" : "false");
    AjouterTexte(reponse, racine, "JOURNALSUIVANT", suivant ? "true" : "false");
    TNoeudXml events = racine.AjouterEnfant(reponse.CreerElement(kEvents));
    for (const TNoeudXml& n : choisis) events.AjouterEnfant(reponse.Importer(n, true));
    return racine.Xml();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace korvo
