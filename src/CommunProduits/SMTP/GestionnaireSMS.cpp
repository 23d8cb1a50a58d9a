#include "CommunProduits/SMTP/GestionnaireSMS.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>

#include "CommunProduits/SMTP/CryptageSMS.h"
#include "Librairies/LibrairiesKorvo/ExceptionWinhttp.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Http/ClientWinHttp.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenementsHTML.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr size_t TailleLotEnvoi = 100;
constexpr size_t TailleLotMiseAJour = 50;
constexpr const char* CRLF = "\r\n";

TDateTime Aujourdhui() { return DatePart(Maintenant()); }
TDateTime (*gHorloge)() = &Aujourdhui;

// The serialised UTF-8 document into ISO-8859-1; a character outside it becomes a character reference (names are
// ASCII, so a reference is only ever written inside a value). The serialiser writes the non-ASCII characters of
// attribute values as "&#xHH;" references: those of ISO-8859-1 become their byte again ("&" of a value itself is
// always written "&amp;", so such a reference is the serialiser's).
std::string VersLatin1(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    const auto c = static_cast<uint8_t>(texte[i]);
    if (c == '&' && texte.substr(i, 3) == "&#x" && i + 5 < texte.size() && texte[i + 5] == ';') {
      unsigned valeur = 0;
      const auto [fin, erreur] = std::from_chars(texte.data() + i + 3, texte.data() + i + 5, valeur, 16);
      if (erreur == std::errc() && fin == texte.data() + i + 5 && valeur >= 0xA0) {
        r += static_cast<char>(valeur);
        i += 6;
        continue;
      }
    }
    uint32_t point = c;
    size_t n = 1;
    if (c >= 0xF0 && i + 3 < texte.size()) {
      point =
          ((c & 0x07u) << 18) | ((texte[i + 1] & 0x3Fu) << 12) | ((texte[i + 2] & 0x3Fu) << 6) | (texte[i + 3] & 0x3Fu);
      n = 4;
    } else if (c >= 0xE0 && i + 2 < texte.size()) {
      point = ((c & 0x0Fu) << 12) | ((texte[i + 1] & 0x3Fu) << 6) | (texte[i + 2] & 0x3Fu);
      n = 3;
    } else if (c >= 0xC0 && i + 1 < texte.size()) {
      point = ((c & 0x1Fu) << 6) | (texte[i + 1] & 0x3Fu);
      n = 2;
    }
    if (point <= 0xFF)
      r += static_cast<char>(point);
    else
      r += "&#" + std::to_string(point) + ";";
    i += n;
  }
  return r;
}

// The first n characters (not bytes) of a UTF-8 text.
std::string Debut(const std::string& texte, size_t n) {
  size_t i = 0;
  for (size_t compte = 0; i < texte.size() && compte < n; ++compte) {
    ++i;
    while (i < texte.size() && (static_cast<uint8_t>(texte[i]) & 0xC0) == 0x80) ++i;
  }
  return texte.substr(0, i);
}

bool LireEntier(std::string_view texte, int32_t& valeur) {
  if (texte.empty()) return false;
  if (texte.front() == '+') texte.remove_prefix(1);
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return erreur == std::errc() && fin == texte.data() + texte.size();
}

// "COUT" in the fixed French form, "." accepted too; 0 when it is not a number.
double LireCout(std::string texte) {
  for (char& c : texte)
    if (c == ',') c = '.';
  double valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return erreur == std::errc() && fin == texte.data() + texte.size() && !texte.empty() ? valeur : 0;
}

std::string DateFrancaise(TDateTime d) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(d, a, m, j);
  return Format("%.2d/%.2d/%.4d", {j, m, a});
}

std::string DateIso(TDateTime d) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(d, a, m, j);
  return Format("%.4d-%.2d-%.2d", {a, m, j});
}

uint32_t Inverser(uint32_t c) { return ((c & 0xFFu) << 24) | ((c & 0xFF00u) << 8) | ((c >> 8) & 0xFF00u) | (c >> 24); }

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// The step of the exchange a libcurl code belongs to, named as the gateway's support knows them.
const char* Etape(uint32_t code) {
  switch (code) {
    case 5:   // proxy not resolved
    case 6:   // host not resolved
    case 7:   // no connection
    case 28:  // time-out
    case 35:  // TLS handshake
    case 51:
    case 53:
    case 58:
    case 59:
    case 60:  // certificate not verified
    case 77:
    case 83:
    case 90:
    case 91:
      return "InternetConnect";
    case 18:
    case 23:
    case 56:
    case 63:  // answer too large
      return "InternetReadFile";
    default:
      return "HttpSendRequest";
  }
}

std::string TexteEchec(const TChaineRessource& premiereLigne, const std::string& detail) {
  return LireChaine(premiereLigne) + CRLF + LireChaine(GestionnaireSMS_RS_ErreurVerifiez) + CRLF + CRLF +
         LireChaine(GestionnaireSMS_RS_DetailErreur) + CRLF + detail;
}

void EcrireTrace(const fs::path& chemin, const std::string& octets) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) throw Exception(Format("Impossible d'écrire la trace %s (%d)", {chemin.string(), errno}));
  ::fchmod(fd, 0600);
  size_t ecrit = 0;
  while (ecrit < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + ecrit, octets.size() - ecrit);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int e = errno;
      ::close(fd);
      throw Exception(Format("Impossible d'écrire la trace %s (%d)", {chemin.string(), e}));
    }
    ecrit += static_cast<size_t>(n);
  }
  ::close(fd);
}

}  // namespace

TypeReglagesSMS& ReglagesSMS() {
  static TypeReglagesSMS reglages;
  return reglages;
}

// ---------------------------------------------------------------------------------------------------------------

TGestionnaireSMS::TGestionnaireSMS(bool AModeTest) : FModeTest(AModeTest) {}
TGestionnaireSMS::TGestionnaireSMS() : TGestionnaireSMS(OptionsCommunProduits().SMSModeTest) {}
TGestionnaireSMS::~TGestionnaireSMS() = default;

std::unique_ptr<TGestionnaireSMS> TGestionnaireSMS::CreerGestionnaireSMS() {
  const int32_t version = OptionsCommunProduits().SMSVersionGestionnaireSMS;
  if (version == 20) return std::make_unique<TGestionnaireSMSV20>();
  if (version == 30) return std::make_unique<TGestionnaireSMSV30>();
  throw Exception(Format(GestionnaireSMS_RS_VersionInexistante, {version}));
}

void TGestionnaireSMS::SetHorloge(TDateTime (*AHorloge)()) { gHorloge = AHorloge ? AHorloge : &Aujourdhui; }

std::string TGestionnaireSMS::NomServeurSMS() const {
  return FModeTest ? OptionsCommunProduits().SMSNomServeurTest : ReglagesSMS().NomServeur;
}

uint16_t TGestionnaireSMS::PortServeurSMS() const {
  return FModeTest ? static_cast<uint16_t>(OptionsCommunProduits().SMSPortServeurTest) : ReglagesSMS().PortServeur;
}

std::string TGestionnaireSMS::URLServeur(std::string_view APath) const {
  return Format("%s://%s:%d", {"https", NomServeurSMS(), PortServeurSMS()}) + std::string(APath);
}

std::string TGestionnaireSMS::DossierTraces() const {
  if (!ReglagesSMS().DossierTraces.empty()) return ReglagesSMS().DossierTraces;
  TRef<IInformationApplication> info = GetInformationApplication();
  if (!info) throw Exception(std::string("Dossier des traces inconnu"));
  return (fs::path(info->GetRepertoire(RacineDonneesUtilisateur, 4, 0)) / "Debug" / "SMS").string();
}

void TGestionnaireSMS::NouvelleRequete(const std::vector<std::pair<std::string, std::string>>& AAttributs) {
  FXMLDoc = std::make_unique<TDocumentXml>();
  FXMLDoc->SetDeclaration(true, "ISO-8859-1");
  TNoeudXml racine = FXMLDoc->CreerElement("ISMS");
  for (const auto& [nom, valeur] : AAttributs) racine.SetAttribut(nom, valeur);
  FXMLDoc->SetRacine(racine);
}

std::string TGestionnaireSMS::DocumentEnOctets() const {
  if (!FXMLDoc) return {};
  FXMLDoc->SetDeclaration(true, "ISO-8859-1");
  return VersLatin1(FXMLDoc->Xml());
}

void TGestionnaireSMS::Echanger(std::string_view APath, std::string_view ANomRequete, std::string_view ANomReponse) {
  const TypeOptionsCommunProduits& options = OptionsCommunProduits();
  fs::path dossier;
  if (options.SMSTracerEnvoi || options.SMSTracerReponse) {
    // The traces hold numbers and messages: for this user only.
    dossier = DossierTraces();
    std::error_code e;
    fs::create_directories(dossier, e);
    if (e || ::chmod(dossier.c_str(), 0700) != 0)
      throw Exception(Format("Impossible de créer le dossier des traces %s", {dossier.string()}));
  }
  if (options.SMSTracerEnvoi) EcrireTrace(dossier / std::string(ANomRequete), DocumentEnOctets());
  if (options.SMSEnvoyer) EnvoyerRequeteHttp(APath);
  if (options.SMSTracerReponse && FXMLDoc) EcrireTrace(dossier / std::string(ANomReponse), DocumentEnOctets());
}

void TGestionnaireSMS::EnvoyerRequeteHttp(std::string_view APath) {
  const std::string octets = DocumentEnOctets();
  std::vector<uint8_t> corps(octets.begin(), octets.end());
  CrypterFlux(corps);
  std::vector<uint8_t> reponse;
  const char* etape = "InternetOpen";
  try {
    TClientHttp client(FAttente, NomServeurSMS(), PortServeurSMS());
    TRequeteHttp requete(client, "POST", APath, true);
    requete.SetTailleMaximum(ReglagesSMS().TailleReponseMaximum);
    etape = nullptr;
    // No "Expect: 100-continue": the gateway answers the whole request at once.
    requete.Executer(corps, "Content-Type: application/x-www-form-urlencoded\r\nExpect:");
    reponse = requete.Reponse();
  } catch (const EExceptionWinhttp& e) {
    throw Exception(Format(GestionnaireSMS_RS_ErreurCommunicationEtape, {etape ? etape : Etape(e.Code()), e.Code()}));
  }
  DecrypterFlux(reponse);
  ChargerReponse(std::string_view(reinterpret_cast<const char*>(reponse.data()), reponse.size()));
}

void TGestionnaireSMS::ChargerReponse(std::string_view AOctets) {
  FXMLDoc.reset();
  if (!AOctets.empty()) FXMLDoc = TDocumentXml::Charger(AOctets);
}

std::string TGestionnaireSMS::TexteContact() {
  return Format(GestionnaireSMS_RS_ContactezKorvo, {ReglagesSMS().TelephoneAssistance});
}

std::string TGestionnaireSMS::TexteIncident() {
  return Format(GestionnaireSMS_RS_IncidentServeur, {ReglagesSMS().AdresseAssistance});
}

bool TGestionnaireSMS::VerifierReponse(bool AVerifierVersion, TypeCodeRetourServeurSMS& aCodeErreur,
                                       std::string& aTexteErreur, TDateTime& aDateFinContrat) {
  aTexteErreur.clear();
  TNoeudXml racine = FXMLDoc ? FXMLDoc->Racine() : TNoeudXml();
  if (!racine) {
    aCodeErreur = CRSS_Erreur;
    aTexteErreur = LireChaine(GestionnaireSMS_RS_PasDeReponse) + CRLF + TexteContact();
    return false;
  }
  if (AVerifierVersion && racine.Attribut("VERSION").value_or("") != "2.0") {
    aCodeErreur = CRSS_Erreur;
    aTexteErreur = TexteIncident();
    return false;
  }
  std::string message;
  TNoeudXml reponse;
  for (TNoeudXml n = racine.PremierEnfant(); n; n = n.Suivant()) {
    if (!n.EstElement()) continue;
    if (n.Nom() == "MESSAGE" && message.empty()) message = n.Texte();
    if (n.Nom() == "REPONSE" && !reponse) reponse = n;
  }
  if (!reponse) {
    aCodeErreur = CRSS_Erreur;
    aTexteErreur = TexteContact();
    return false;
  }
  const std::string texte = reponse.Texte();
  int32_t valeur = -1;
  if (!LireEntier(texte, valeur)) valeur = -1;
  switch (valeur) {
    case 0:
      aCodeErreur = CRSS_OK;
      return true;
    case 1:
      aCodeErreur = CRSS_ClientNonAutorise;
      aTexteErreur = LireChaine(GestionnaireSMS_RS_NonAutorise);
      return false;
    case 2:
      aCodeErreur = CRSS_ClientNonReference;
      aTexteErreur = LireChaine(GestionnaireSMS_RS_NonReference);
      return false;
    case 3:
      aCodeErreur = CRSS_ContratResilie;
      aTexteErreur = LireChaine(GestionnaireSMS_RS_ContratResilie);
      return false;
    case 4:
      if (TDateTime date; ExtraireDateDuMessage(message, date)) {
        aCodeErreur = CRSS_ContratExpire;
        aDateFinContrat = date;
        return false;
      }
      break;
    default:
      break;
  }
  aCodeErreur = CRSS_Erreur;
  aTexteErreur = Format(GestionnaireSMS_RS_ErreurInconnue_SS, {texte, message});
  return false;
}

bool TGestionnaireSMS::ExtraireDateDuMessage(std::string_view AMessage, TDateTime& ADate) {
  const size_t n = AMessage.size();
  for (size_t p = AMessage.find('-'); p != std::string_view::npos; p = AMessage.find('-', p + 1)) {
    // At the 1-based position p + 1: more than 4 and less than the length - 4.
    if (p < 4 || p + 5 >= n) continue;
    const bool ok = EstChiffre(AMessage[p - 4]) && EstChiffre(AMessage[p - 3]) && EstChiffre(AMessage[p - 2]) &&
                    EstChiffre(AMessage[p - 1]) && EstChiffre(AMessage[p + 1]) && EstChiffre(AMessage[p + 2]) &&
                    AMessage[p + 3] == '-' && EstChiffre(AMessage[p + 4]) && EstChiffre(AMessage[p + 5]);
    if (!ok) continue;
    const auto nombre = [&](size_t debut, size_t longueur) {
      int32_t v = 0;
      for (size_t k = debut; k < debut + longueur; ++k) v = v * 10 + (AMessage[k] - '0');
      return v;
    };
    ADate = EncoderDate(nombre(p - 4, 4), nombre(p + 1, 2), nombre(p + 4, 2));
    return true;
  }
  return false;
}

bool TGestionnaireSMS::LireDateAAAAMMJJ(std::string_view ATexte, TDateTime& ADate) {
  ADate = TDateTime();
  try {
    std::vector<std::string_view> parties;
    size_t debut = 0;
    for (;;) {
      const size_t p = ATexte.find('-', debut);
      parties.push_back(ATexte.substr(debut, p == std::string_view::npos ? std::string_view::npos : p - debut));
      if (p == std::string_view::npos) break;
      debut = p + 1;
    }
    if (parties.size() != 3 || parties[0].empty() || parties[1].empty() || parties[2].empty())
      throw EConvertError(Format(GestionnaireSMS_RS_DateIncorrecte, {ATexte}));
    int32_t a = 0, m = 0, j = 0;
    if (LireEntier(parties[0], a) && LireEntier(parties[1], m) && LireEntier(parties[2], j) &&
        EssayerEncoderDate(a, m, j, ADate))
      return true;
    ADate = TDateTime();
    return false;
  } catch (const Exception&) {
    ADate = TDateTime();
    return false;
  }
}

bool TGestionnaireSMS::AjouterSMS(size_t aDebut, TypeTabSMS& aTabSMS, size_t aNombre, bool AAttributsV30) {
  bool ajoute = false;
  TNoeudXml racine = FXMLDoc->Racine();
  for (size_t i = aDebut; i < aDebut + aNombre && i < aTabSMS.size(); ++i) {
    TypeSMS& sms = aTabSMS[i];
    if (sms.ID.empty() || sms.Telephone.empty() || sms.MessageSMS.empty()) {
      sms.CodeStatut = StatutSMSRefuse;
      sms.Erreur = LireChaine(sms.ID.empty()          ? GestionnaireSMS_RS_IDManquant
                              : sms.Telephone.empty() ? GestionnaireSMS_RS_TelephoneManquant
                                                      : GestionnaireSMS_RS_MessageManquant);
      continue;
    }
    TNoeudXml e = FXMLDoc->CreerElement("SMS");
    e.SetAttribut("PNSMID", sms.ID);
    e.SetAttribut("TEL", sms.Telephone);
    if (AAttributsV30) {
      e.SetAttribut("CODEGENREDESTINATAIRE", std::to_string(sms.GenreRessourceInt));
      e.SetAttribut("GENREDESTINATAIRE", sms.GenreRessourceStr);
      e.SetAttribut("NOMDESTINATAIRE", sms.NomRessource);
      e.SetAttribut("CLASSECIBLE", "");
      e.SetAttribut("NOMCIBLE", "");
      if (sms.LibelleSMSType != FLibelleSMSTypeEntete) e.SetAttribut("NOMMODELESMS", sms.LibelleSMSType);
      if (sms.NomCategorieSMSType != FCategorieSMSTypeEntete)
        e.SetAttribut("CATEGORIEMODELESMS", sms.NomCategorieSMSType);
    }
    e.SetTexte(Debut(sms.MessageSMS, LongueurMaximumSMS));
    racine.AjouterEnfant(e);
    sms.CodeStatut = StatutSMSEnvoye;
    sms.Erreur.clear();
    ajoute = true;
  }
  return ajoute;
}

bool TGestionnaireSMS::LireSMS(size_t& APosition, TypeTabSMS& aTabSMS) {
  TNoeudXml racine = FXMLDoc ? FXMLDoc->Racine() : TNoeudXml();
  if (!racine) return true;
  for (TNoeudXml n = racine.PremierEnfant(); n; n = n.Suivant()) {
    if (!n.EstElement() || n.Nom() != "SMS") continue;
    if (APosition >= aTabSMS.size()) aTabSMS.resize(APosition + 1);
    TypeSMS& sms = aTabSMS[APosition];
    sms.ID = n.Attribut("PNSMID").value_or("");
    sms.Telephone = n.Attribut("TEL").value_or("");
    const std::string statut = n.Attribut("STATUT").value_or("");
    if (!LireEntier(statut, sms.CodeStatut))
      throw EConvertError(Format("'%s' n'est pas une valeur entière correcte", {statut}));
    sms.Erreur = n.Attribut("ERREUR").value_or("");
    sms.Cout = LireCout(n.Attribut("COUT").value_or(""));
    sms.MessageSMS = n.Texte();
    ++APosition;
  }
  return true;
}

bool TGestionnaireSMS::EnvoyerSMS(const TypeEnteteSMS& aEnteteSMS, uint32_t aNombreSMS, TypeTabSMS& aTabSMS,
                                  TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur,
                                  std::string& aTitreErreur, TDateTime& aDateFinContrat) {
  aTexteErreur.clear();
  aTitreErreur.clear();
  aCodeErreur = CRSS_OK;
  if (aNombreSMS == 0) {
    aTexteErreur = LireChaine(GestionnaireSMS_RS_AucunSMSEnvoye);
    aCodeErreur = CRSS_Erreur;
    return false;
  }
  aTitreErreur = LireChaine(GestionnaireSMS_RS_ErreurEnvoi);
  const size_t nombre = std::min<size_t>(aNombreSMS, aTabSMS.size());
  bool resultat = true;
  try {
    for (size_t debut = 0; debut < nombre && resultat; debut += TailleLotEnvoi) {
      AjouterEntete(aEnteteSMS);
      if (!AjouterSMSAEnvoyer(debut, aTabSMS, std::min(TailleLotEnvoi, nombre - debut))) continue;
      Echanger(FRequeteEnvoiSMS, "RequeteSms.xml", "ReponseSms.xml");
      resultat = OptionsCommunProduits().SMSEnvoyer ? LaReponseEstOK(aCodeErreur, aTexteErreur, aDateFinContrat) : true;
    }
  } catch (const std::exception& e) {
    aCodeErreur = CRSS_Erreur;
    aTexteErreur = TexteEchec(GestionnaireSMS_RS_ErreurEnvoiSMS, e.what());
    aTitreErreur = LireChaine(GestionnaireSMS_RS_ErreurCommunication);
    return false;
  }
  return resultat;
}

bool TGestionnaireSMS::RecupererListeDeSMS(const TypeEnteteSMS& aEnteteSMS, uint32_t& aNombreSMS, TypeTabSMS& aTabSMS,
                                           TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur,
                                           std::string& aTitreErreur, TDateTime& aDateFinContrat) {
  aTexteErreur.clear();
  aTitreErreur.clear();
  aCodeErreur = CRSS_OK;
  if (aNombreSMS == 0) {
    aTexteErreur = LireChaine(GestionnaireSMS_RS_AucunSMSAMettreAJour);
    return false;
  }
  const size_t nombre = std::min<size_t>(aNombreSMS, aTabSMS.size());
  // The entries asked about, kept apart: the answers are written over the table from its start.
  const TypeTabSMS demandes(aTabSMS.begin(), aTabSMS.begin() + static_cast<ptrdiff_t>(nombre));
  size_t position = 0;
  bool resultat = true;
  try {
    for (size_t debut = 0; debut < nombre && resultat; debut += TailleLotMiseAJour) {
      AjouterEntete(aEnteteSMS);
      AjouterSMSAMettreAJour(debut, std::min(TailleLotMiseAJour, nombre - debut), demandes);
      Echanger(FRequeteMajSMS, "RequeteMajSms.xml", "ReponseMajSms.xml");
      resultat = LaReponseEstOK(aCodeErreur, aTexteErreur, aDateFinContrat);
      if (resultat) LireSMSDeLaReponse(position, aTabSMS);
    }
  } catch (const EMauvaisFormat&) {
    aCodeErreur = CRSS_Erreur;
    aTexteErreur = LireChaine(GestionnaireSMS_RS_CommandeIndisponible);
    aTitreErreur = LireChaine(GestionnaireSMS_RS_MiseAJourImpossible);
    resultat = false;
  } catch (const std::exception& e) {
    aCodeErreur = CRSS_Erreur;
    aTexteErreur = TexteEchec(GestionnaireSMS_RS_ErreurMAJSMS, e.what());
    aTitreErreur = LireChaine(GestionnaireSMS_RS_ErreurCommunication);
    resultat = false;
  }
  aNombreSMS = static_cast<uint32_t>(position);
  return resultat;
}

bool TGestionnaireSMS::RecupererTousLesSMS(const TypeEnteteSMS& aEnteteSMS, uint32_t& aNombreSMS, TypeTabSMS& aTabSMS,
                                           TDateTime aDateDebutImport, TDateTime aDateFinImport,
                                           TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur,
                                           std::string& aTitreErreur, TDateTime& aDateFinContrat) {
  aTexteErreur.clear();
  aTitreErreur.clear();
  aCodeErreur = CRSS_OK;
  try {
    AjouterEntete(aEnteteSMS);
    AjouterMajGlobale(aDateDebutImport, aDateFinImport);
    Echanger(FRequeteMajGlobaleSMS, "RequeteMajGlobaleSms.xml", "ReponseMajGlobaleSms.xml");
    if (!LaReponseEstOK(aCodeErreur, aTexteErreur, aDateFinContrat)) return false;
    size_t position = aNombreSMS;
    LireSMSDeLaReponse(position, aTabSMS);
    aNombreSMS = static_cast<uint32_t>(position);
    return true;
  } catch (const std::exception& e) {
    aCodeErreur = CRSS_Erreur;
    aTexteErreur = TexteEchec(GestionnaireSMS_RS_ErreurMAJGlobaleSMS, e.what());
    aTitreErreur = LireChaine(GestionnaireSMS_RS_ErreurCommunication);
    return false;
  }
}

bool TGestionnaireSMS::GetDateEcheance(const TypeEnteteSMS& aEnteteSMS, TDateTime& aDateFinContrat,
                                       TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur,
                                       std::string& aTitreErreur) {
  aTexteErreur.clear();
  aTitreErreur.clear();
  aCodeErreur = CRSS_OK;
  aDateFinContrat = TDateTime();
  try {
    AjouterEntete(aEnteteSMS);
    Echanger(FRequeteDateEcheanceSMS, "RequeteDateEcheance.xml", "ReponseDateEcheance.xml");
    if (!OptionsCommunProduits().SMSEnvoyer) {
      aDateFinContrat = gHorloge() + 30;
      return true;
    }
    std::string message;
    if (!LaReponseEstOK(aCodeErreur, aTexteErreur, aDateFinContrat)) return aCodeErreur == CRSS_ContratExpire;
    // The date comes as "AAAA-MM-JJ" in MESSAGE.
    if (TNoeudXml n = FXMLDoc->Racine().SelectionnerUn("MESSAGE")) message = n.Texte();
    if (LireDateAAAAMMJJ(message, aDateFinContrat)) return true;
    aCodeErreur = CRSS_Erreur;
    aTexteErreur = Format(GestionnaireSMS_RS_ErreurInconnue_SS, {"0", message});
    return false;
  } catch (const std::exception& e) {
    aCodeErreur = CRSS_Erreur;
    aTexteErreur = TexteEchec(GestionnaireSMS_RS_ErreurEnvoiSMS, e.what());
    aTitreErreur = LireChaine(GestionnaireSMS_RS_ErreurCommunication);
    return false;
  }
}

std::string TGestionnaireSMS::URLPourFacture(std::string_view aRNE) const {
  return URLServeur(Format(FRequeteFacturesSMS, {aRNE}));
}

std::string TGestionnaireSMS::URLPourEtats(std::string_view aProduit, std::string_view aNoRef, TDateTime aDateDebut,
                                           TDateTime aDateFin, uint8_t aGenre, int32_t aHauteur,
                                           const TypeCouleursEtatsSMS& c) const {
  if (FRequeteEtatsSMS.empty()) return URLServeur("");
  return URLServeur(
      Format(FRequeteEtatsSMS, {aProduit, aNoRef, DateIso(aDateDebut), DateIso(aDateFin), aGenre, aHauteur,
                                Inverser(c.Light), Inverser(c.Legere), Inverser(c.Claire), Inverser(c.Moyen1),
                                Inverser(c.Moyen2), Inverser(c.Foncee), Inverser(c.Sombre)}));
}

std::string TGestionnaireSMS::URLInformationsSMS() {
  const TypeReglagesSMS& r = ReglagesSMS();
  return r.PageInformations + Format("?produit=%s&lg=%s&page=sms", {r.CodeProduit, r.CodePays});
}

void TGestionnaireSMS::OuvrirInformationsSMS() { TJournalEvenementsHTML::OuvrirDocument(URLInformationsSMS()); }

// ---------------------------------------------------------------------------------------------------------------

TGestionnaireSMSV20::TGestionnaireSMSV20(bool AModeTest) : TGestionnaireSMS(AModeTest) {
  TGestionnaireSMSV20::Initialiser();
}
TGestionnaireSMSV20::TGestionnaireSMSV20() : TGestionnaireSMSV20(OptionsCommunProduits().SMSModeTest) {}

void TGestionnaireSMSV20::Initialiser() {
  FVersionISMS = "2.0";
  FRequeteEnvoiSMS = "/requetes_entrantes/req_sms.php";
  FRequeteMajSMS = "/requetes_entrantes/req_maj.php";
  FRequeteMajGlobaleSMS = "/4DACTION/ISMS_REQUETE_MAJGLOBALE";
  FRequeteDateEcheanceSMS = "/requetes_entrantes/req_echeance_contrat.php";
  FRequeteFacturesSMS = "/requetes_entrantes/req_factures.php?rne=%s";
  FRequeteEtatsSMS.clear();
}

std::vector<std::pair<std::string, std::string>> TGestionnaireSMSV20::AttributsEntete(const TypeEnteteSMS& e) {
  FLibelleSMSTypeEntete = e.LibelleSMSType;
  FCategorieSMSTypeEntete = e.NomCategorieSMSType;
  return {{"VERSION", FVersionISMS},
          {"CLIENT", e.NoClient},
          {"ETABLISSEMENT", e.NoEtablissement},
          {"PRODUIT", e.Produit},
          {"VERSIONPRODUIT", std::to_string(e.Version)},
          {"SOUSVERSION", std::to_string(e.SousVersion)},
          {"RELEASE", std::to_string(e.Release)},
          {"SOUSRELEASE", std::to_string(e.SousRelease)}};
}

void TGestionnaireSMSV20::AjouterEntete(const TypeEnteteSMS& e) { NouvelleRequete(AttributsEntete(e)); }

bool TGestionnaireSMSV20::AjouterSMSAEnvoyer(size_t aDebut, TypeTabSMS& aTabSMS, size_t aNombre) {
  return AjouterSMS(aDebut, aTabSMS, aNombre, false);
}

void TGestionnaireSMSV20::AjouterSMSAMettreAJour(size_t aDebut, size_t aNombre, const TypeTabSMS& aTabSMS) {
  TNoeudXml maj = FXMLDoc->Racine().AjouterEnfant(FXMLDoc->CreerElement("MAJ"));
  for (size_t i = aDebut; i < aDebut + aNombre && i < aTabSMS.size(); ++i) {
    if (aTabSMS[i].ID.empty()) continue;
    TNoeudXml e = FXMLDoc->CreerElement("SMS");
    e.SetAttribut("PNSMID", aTabSMS[i].ID);
    e.SetAttribut("TEL", aTabSMS[i].Telephone);
    maj.AjouterEnfant(e);
  }
}

void TGestionnaireSMSV20::AjouterMajGlobale(TDateTime aDateDebut, TDateTime aDateFin) {
  TNoeudXml e = FXMLDoc->CreerElement("MAJ_GLOBALE");
  e.SetAttribut("DATE_DEBUT", DateFrancaise(aDateDebut));
  e.SetAttribut("DATE_FIN", DateFrancaise(aDateFin));
  FXMLDoc->Racine().AjouterEnfant(e);
}

bool TGestionnaireSMSV20::LireSMSDeLaReponse(size_t& APosition, TypeTabSMS& aTabSMS) {
  return LireSMS(APosition, aTabSMS);
}

bool TGestionnaireSMSV20::LaReponseEstOK(TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur,
                                         TDateTime& aDateFinContrat) {
  return VerifierReponse(true, aCodeErreur, aTexteErreur, aDateFinContrat);
}

TGestionnaireSMSV30::TGestionnaireSMSV30(bool AModeTest) : TGestionnaireSMSV20(AModeTest) {
  TGestionnaireSMSV30::Initialiser();
}
TGestionnaireSMSV30::TGestionnaireSMSV30() : TGestionnaireSMSV30(OptionsCommunProduits().SMSModeTest) {}

void TGestionnaireSMSV30::Initialiser() {
  TGestionnaireSMSV20::Initialiser();
  FVersionISMS = "3.0";
  FRequeteEtatsSMS =
      "/index?produit=%s&noref=%s&datedebut=%s&datefin=%s&genre=%d&hauteur=%d&cLight=0x%.8x&cLegere=0x%.8x"
      "&cClaire=0x%.8x&cMoyen1=0x%.8x&cMoyen2=0x%.8x&cFoncee=0x%.8x&cSombre=0x%.8x";
}

void TGestionnaireSMSV30::AjouterEntete(const TypeEnteteSMS& e) {
  std::vector<std::pair<std::string, std::string>> attributs = AttributsEntete(e);
  attributs.insert(attributs.end(), {{"IDENTUTILISATEUR", std::to_string(e.IdentUtilConnecte)},
                                     {"NOMUTILISATEUR", e.NomUtilConnecte},
                                     {"CATEGORIESMSTYPE", e.NomCategorieSMSType},
                                     {"IPLOCALE", e.IpLocale},
                                     {"NOMSMSTYPE", e.LibelleSMSType}});
  NouvelleRequete(attributs);
}

bool TGestionnaireSMSV30::AjouterSMSAEnvoyer(size_t aDebut, TypeTabSMS& aTabSMS, size_t aNombre) {
  return AjouterSMS(aDebut, aTabSMS, aNombre, true);
}

bool TGestionnaireSMSV30::LaReponseEstOK(TypeCodeRetourServeurSMS& aCodeErreur, std::string& aTexteErreur,
                                         TDateTime& aDateFinContrat) {
  return VerifierReponse(false, aCodeErreur, aTexteErreur, aDateFinContrat);
}

}  // namespace korvo
