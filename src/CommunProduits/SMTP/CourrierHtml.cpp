#include "CommunProduits/SMTP/CourrierHtml.h"

#include <time.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "CommunProduits/SMTP/EntiteHtml.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"
#include "Librairies/LibrairiesKorvo/Traces/ConversionsTrace.h"

namespace korvo {

namespace {

std::function<std::time_t()>& Horloge() {
  static std::function<std::time_t()> horloge;
  return horloge;
}

struct TTypeMedia {
  std::string_view Extension;
  std::string_view Type;
};

constexpr TTypeMedia kTypesMedia[] = {
    {"txt", "text/plain"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"css", "text/css"},
    {"png", "image/png"},
    {"gif", "image/gif"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"bmp", "image/bmp"},
    {"tif", "image/tiff"},
    {"bz2", "application/x-bzip"},
    {"gz", "application/x-gzip"},
    {"tar", "application/x-tar"},
    {"zip", "application/zip"},
    {"aif", "audio/aiff"},
    {"aiff", "audio/aiff"},
    {"mid", "audio/mid"},
    {"midi", "audio/mid"},
    {"mp3", "audio/mpeg"},
    {"ogg", "audio/ogg"},
    {"wav", "audio/wav"},
    {"wma", "audio/x-ms-wma"},
    {"asf", "video/x-ms-asf"},
    {"asx", "video/x-ms-asf"},
    {"avi", "video/avi"},
    {"mpg", "video/mpeg"},
    {"mpeg", "video/mpeg"},
    {"wmv", "video/x-ms-wmv"},
    {"wmx", "video/x-ms-wmx"},
    {"xml", "text/xml"},
    {"xsl", "text/xsl"},
    {"doc", "application/msword"},
    {"rtf", "application/msword"},
    {"xls", "application/excel"},
    {"pps", "application/vnd.ms-powerpoint"},
    {"ppt", "application/vnd.ms-powerpoint"},
    {"pdf", "application/pdf"},
    {"ai", "application/postscript"},
    {"eps", "application/postscript"},
    {"psd", "image/psd"},
    {"swf", "application/x-shockwave-flash"},
    {"ra", "audio/vnd.rn-realaudio"},
    {"ram", "audio/x-pn-realaudio"},
    {"rm", "application/vnd.rn-realmedia"},
    {"rv", "video/vnd.rn-realvideo"},
    {"exe", "application/x-msdownload"},
};

constexpr std::string_view kCrLf = "\r\n";
constexpr const char* kJours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kJoursCourts[] = {"dim", "lun", "mar", "mer", "jeu", "ven", "sam"};

bool AFinDeLigne(std::string_view texte) { return texte.find_first_of("\r\n") != std::string_view::npos; }

void VerifierSansFinDeLigne(std::string_view texte) {
  if (!AFinDeLigne(texte)) return;
  std::string visible(texte);
  std::replace_if(
      visible.begin(), visible.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  throw EArgumentException(Format(CourrierHtml_RS_FinDeLigneInterdite, {visible}));
}

std::string RemplacerCaracteresAdresse(std::string_view texte) {
  std::string r(texte);
  for (char& c : r)
    if (c == '"' || c == '<' || c == '>') c = '_';
  return r;
}

std::vector<std::string_view> Decouper(std::string_view texte, char separateur) {
  std::vector<std::string_view> morceaux;
  for (;;) {
    const size_t p = texte.find(separateur);
    morceaux.push_back(texte.substr(0, p));
    if (p == std::string_view::npos) break;
    texte.remove_prefix(p + 1);
  }
  return morceaux;
}

// "TO: a", or "TO: a," then "\tb," ... "\tz".
void AjouterListe(std::vector<std::string>& lignes, std::string_view nom, const std::vector<std::string>& entrees) {
  for (size_t i = 0; i < entrees.size(); ++i) {
    std::string ligne = i == 0 ? std::string(nom) + ": " : std::string("\t");
    ligne += entrees[i];
    if (i + 1 < entrees.size()) ligne += ',';
    lignes.push_back(std::move(ligne));
  }
}

std::tm HeureLocale(std::time_t t) {
  std::tm tm{};
  ::localtime_r(&t, &tm);
  return tm;
}

// Every UTF-8 character above ASCII as its entity (a byte that starts no valid character as its own code).
std::string EncoderHorsAscii(std::string_view texte) {
  const TEntitesHtml& entites = EntitesHtml();
  std::string r;
  r.reserve(texte.size() + texte.size() / 8);
  size_t i = 0;
  while (i < texte.size()) {
    size_t j = i;
    while (j < texte.size() && static_cast<unsigned char>(texte[j]) < 0x80) ++j;
    r.append(texte.substr(i, j - i));
    i = j;
    if (i >= texte.size()) break;
    const auto o = static_cast<unsigned char>(texte[i]);
    size_t n = o >= 0xF0 ? 4 : o >= 0xE0 ? 3 : o >= 0xC0 ? 2 : 1;
    char32_t code = n == 4 ? o & 0x07 : n == 3 ? o & 0x0F : n == 2 ? o & 0x1F : o;
    bool valide = n > 1 && i + n <= texte.size();
    for (size_t k = 1; valide && k < n; ++k) {
      const auto s = static_cast<unsigned char>(texte[i + k]);
      if ((s & 0xC0) != 0x80) valide = false;
      code = (code << 6) | (s & 0x3F);
    }
    if (!valide) {
      n = 1;
      code = o;
    }
    r += entites.EntiteDuCaractere(code);
    i += n;
  }
  return r;
}

}  // namespace

std::time_t MaintenantCourriers() { return Horloge() ? Horloge()() : std::time(nullptr); }

void DefinirHorlogeCourriers(std::function<std::time_t()> AHorloge) { Horloge() = std::move(AHorloge); }

TCourrierHtml::TCourrierHtml(std::string_view ASeparateur) : TObjetMime("multipart/mixed", "", ASeparateur) {
  SetReduireSiUneSeuleSection(true);
  TObjetMime* corps = AjouterSection("multipart/related; type=\"text/html\"", "", std::string(ASeparateur) + "_Corps");
  corps->SetReduireSiUneSeuleSection(true);
  corps->AjouterSection("text/html; charset=\"us-ascii\"", "7bit");
}

void TCourrierHtml::AjouterDestinataire(std::string_view ADestinataire, TypeDestinataire AType) {
  FDestinataires.at(AType).emplace_back(ADestinataire);
}

void TCourrierHtml::AjouterDestinataire(const std::vector<std::string>& ADestinataires, TypeDestinataire AType) {
  auto& liste = FDestinataires.at(AType);
  liste.insert(liste.end(), ADestinataires.begin(), ADestinataires.end());
}

void TCourrierHtml::AjouterEntetePersonnalise(std::string_view AEntete) { FEntetesSup.emplace_back(AEntete); }

std::string_view TCourrierHtml::TypeMediaDeExtension(std::string_view AExtension) {
  for (const TTypeMedia& t : kTypesMedia)
    if (t.Extension == AExtension) return t.Type;
  return "application/octet-stream";
}

std::string TCourrierHtml::ExtraireExtension(std::string_view ANomCompletFichier) {
  const size_t p = ANomCompletFichier.find('.');
  return p == std::string_view::npos ? std::string() : std::string(ANomCompletFichier.substr(p + 1));
}

TObjetMime* TCourrierHtml::AjouterPieceJointe(TStream* APieceJointe, std::string_view ANomPieceJointe) {
  std::string visible(ANomPieceJointe);
  if (AFinDeLigne(visible)) {
    std::replace_if(
        visible.begin(), visible.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    if (FErreurComposition.empty()) FErreurComposition = Format(CourrierHtml_RS_FinDeLigneInterdite, {visible});
  }
  const std::string nom = ConvertirEnNomFichier(visible);
  TObjetMime* section = AjouterSection(
      std::string(TypeMediaDeExtension(ExtraireExtension(ANomPieceJointe))) + "; name=\"" + nom + "\"", "base64");
  section->AjouterEntete("Content-Description: " + nom);
  section->AjouterEntete("Content-Disposition: attachment; filename=\"" + nom + "\"");
  if (APieceJointe) section->SetContenu(EncoderEnBase64(*APieceJointe));
  return section;
}

std::string TCourrierHtml::ContenuHtml() const { return DecoderEntites(SectionHtml()->Contenu(), EntitesHtml(), true); }

void TCourrierHtml::SetContenuHtml(std::string_view AHtml) { SectionHtml()->SetContenu(EncoderHorsAscii(AHtml)); }

std::string TCourrierHtml::DebutHTML(std::string_view ATitre) {
  std::string r;
  r += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n";
  r += "<html>\r\n";
  r += "  <head>\r\n";
  r += "    <meta http-equiv=\"Content-Type\"\r\n";
  r += "          content=\"text/html; charset=us-ascii\">\r\n";
  r += "    <title>" + EncoderEntitesXml(ATitre, false) + "</title>\r\n";
  r += "  </head>\r\n";
  r += "  <body>\r\n";
  return r;
}

std::string TCourrierHtml::FinHTML() { return "  </body>\r\n</html>"; }

std::string TCourrierHtml::GetDateRfc822() {
  const std::tm tm = HeureLocale(MaintenantCourriers());
  char texte[64];
  std::snprintf(texte, sizeof texte, "%s, %.2d %s %.4d %.2d:%.2d:%.2d", kJours[tm.tm_wday % 7], tm.tm_mday,
                kMois[tm.tm_mon % 12], tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  // The bias is minutes to add to local time to get UTC.
  long biais = -tm.tm_gmtoff / 60;
  std::string r = texte;
  if (biais <= 0) {
    r += " +";
    biais = -biais;
  } else {
    r += " -";
  }
  char zone[16];
  std::snprintf(zone, sizeof zone, "%.2ld%.2ld", biais / 60, biais % 60);
  return r + zone;
}

std::vector<std::string> TCourrierHtml::FormerAdresseEMail(std::string_view APrenom, std::string_view ANom,
                                                           std::string_view AEmail) {
  std::string nom;
  if (!APrenom.empty() && !ANom.empty())
    nom = std::string(APrenom) + " " + std::string(ANom);
  else
    nom = !APrenom.empty() ? std::string(APrenom) : std::string(ANom);
  nom = RemplacerCaracteresAdresse(nom);
  std::vector<std::string> r;
  const std::string adresses = RemplacerCaracteresAdresse(AEmail);
  for (std::string_view adresse : Decouper(adresses, ';')) {
    std::string forme = "<" + std::string(adresse) + ">";
    r.push_back(nom.empty() ? forme : "\"" + nom + "\" " + forme);
  }
  return r;
}

std::string TCourrierHtml::EntetesEtContenu(const TypeParametresSmtp& AParametres) const {
  if (!FErreurComposition.empty()) throw EArgumentException(FErreurComposition);
  for (const auto& liste : FDestinataires)
    for (const std::string& d : liste) VerifierSansFinDeLigne(d);
  std::vector<std::string> lignes;
  lignes.push_back("From: " + FormerAdresseEMail({}, AParametres.NomExpediteur, AParametres.AdresseExpediteur).front());
  if (!AParametres.AdresseReponse.empty()) lignes.push_back("Reply-To: " + AParametres.AdresseReponse);
  if (!FDeLaPartDe.empty()) lignes.push_back("Sender: " + FDeLaPartDe);
  AjouterListe(lignes, "TO", FDestinataires[Direct]);
  AjouterListe(lignes, "CC", FDestinataires[EnCopie]);
  lignes.push_back("Subject: " + FTitre);
  lignes.push_back("Date: " + FDateRfc822);
  lignes.push_back("X-Mailer: " + FNomMailer);
  lignes.push_back("Message-ID: <" + FIdentifiant + ">");
  lignes.insert(lignes.end(), FEntetesSup.begin(), FEntetesSup.end());
  return EnChaine(lignes, true);
}

std::vector<std::string> TCourrierHtml::AdressesDestinataires() const {
  std::vector<std::string> r;
  for (const auto& liste : FDestinataires)
    for (const std::string& d : liste) {
      const size_t debut = d.find('<');
      if (debut == std::string::npos) {
        r.push_back(d);
        continue;
      }
      const size_t fin = d.find('>', debut + 1);
      r.push_back(d.substr(debut + 1, fin == std::string::npos ? std::string::npos : fin - debut - 1));
    }
  return r;
}

void TCourrierHtml::CreerCopieDeSauvegarde(std::string_view AAdresseCopie) {
  const std::tm tm = HeureLocale(MaintenantCourriers());
  char date[64];
  std::snprintf(date, sizeof date, "%s. %.2d/%.2d/%.4d %.2d:%.2d", kJoursCourts[tm.tm_wday % 7], tm.tm_mday,
                tm.tm_mon + 1, tm.tm_year + 1900, tm.tm_hour, tm.tm_min);
  const std::string ligne(80, '=');
  static constexpr const char* kLibelles[] = {"A:", "Cc:", "Cci:"};
  std::string banniere = ligne + std::string(kCrLf) + LireChaine(CourrierHtml_RS_MailEnvoyeLe) + date + " " +
                         LireChaine(CourrierHtml_RS_AuxDestinataires);
  for (size_t t = 0; t < NombreTypesDestinataire; ++t) {
    banniere += kCrLf;
    banniere += kLibelles[t];
    banniere += ' ';
    for (size_t i = 0; i < FDestinataires[t].size(); ++i) {
      if (i > 0) banniere += "; ";
      banniere += FDestinataires[t][i];
    }
  }
  banniere += std::string(kCrLf) + ligne + std::string(kCrLf) + std::string(kCrLf);
  banniere = RemplacerFinsDeLigneParBr(EncoderEntitesXml(banniere, false));

  std::string contenu = ContenuHtml();
  std::string minuscules(contenu);
  std::transform(minuscules.begin(), minuscules.end(), minuscules.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const size_t p = minuscules.find("<body>");
  if (p != std::string::npos) {
    contenu.insert(p + 6, banniere);
    SetContenuHtml(contenu);
  }
  FIdentifiant = "Copy" + FIdentifiant;
  for (auto& liste : FDestinataires) liste.clear();
  for (std::string_view adresse : Decouper(AAdresseCopie, ';'))
    if (!adresse.empty()) FDestinataires[Direct].emplace_back(adresse);
}

}  // namespace korvo
