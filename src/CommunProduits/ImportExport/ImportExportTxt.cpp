#include "CommunProduits/ImportExport/ImportExportTxt.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <cstring>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Textes/TraductionTextes.h"

namespace korvo {

namespace {

std::string Utf8(char16_t ACaractere) { return VersUtf8(std::u16string_view(&ACaractere, 1)); }

// No separator character (0) separates with nothing, never with a NUL byte.
std::string SeparateurUtf8(char16_t ACaractere) { return ACaractere == 0 ? std::string() : Utf8(ACaractere); }

// Code points of a UTF-8 text up to AMax; answers the byte length of that prefix and its count.
size_t PrefixeCaracteres(std::string_view ATexte, int32_t AMax, int32_t& ACompte) {
  size_t i = 0;
  ACompte = 0;
  while (i < ATexte.size() && ACompte < AMax) {
    ++i;
    while (i < ATexte.size() && (static_cast<unsigned char>(ATexte[i]) & 0xC0) == 0x80) ++i;
    ++ACompte;
  }
  return i;
}

// A cell of width W: the first W characters, padded with blanks.
void AjouterCellule(std::string& ALigne, std::string_view AValeur, int32_t ALargeur) {
  if (ALargeur <= 0) return;
  int32_t compte = 0;
  const size_t octets = PrefixeCaracteres(AValeur, ALargeur, compte);
  ALigne.append(AValeur.substr(0, octets));
  ALigne.append(static_cast<size_t>(ALargeur - compte), ' ');
}

// The text without the characters XML 1.0 forbids (controls other than TAB, LF and CR; U+FFFE and U+FFFF).
std::string SansCaracteresInterdits(std::string_view ATexte) {
  std::string r;
  r.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const auto c = static_cast<unsigned char>(ATexte[i]);
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    // EF BF BE and EF BF BF: U+FFFE and U+FFFF.
    if (c == 0xEF && i + 2 < ATexte.size() && static_cast<unsigned char>(ATexte[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(ATexte[i + 2]) & 0xFE) == 0xBE) {
      i += 2;
      continue;
    }
    r += static_cast<char>(c);
  }
  return r;
}

std::string VersAsciiLatin(std::string_view ATexte) {
  static std::unique_ptr<icu::Transliterator> translitterateur = [] {
    UErrorCode statut = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, statut));
    return U_SUCCESS(statut) ? std::move(t) : nullptr;
  }();
  icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(ATexte.data(), static_cast<int32_t>(ATexte.size())));
  if (translitterateur) translitterateur->transliterate(u);
  std::string r;
  for (int32_t i = 0; i < u.length();) {
    const UChar32 c = u.char32At(i);
    r += c < 128 ? static_cast<char>(c) : '?';
    i += U16_LENGTH(c);
  }
  return r;
}

}  // namespace

// ---- Writer

TEcrivainTexte::TEcrivainTexte(TStream& AStream, const TEncodage& AEncodage)
    : FStream(AStream),
      FEncodage(AEncodage),
      FUtf8(&AEncodage == &TEncodage::UTF8() || &AEncodage == &TEncodage::UTF8AvecBom()) {
  const std::string_view bom = FEncodage.Preambule();
  if (!bom.empty() && FStream.GetPosition() == 0) FStream.WriteBuffer(bom.data(), static_cast<int64_t>(bom.size()));
}

void TEcrivainTexte::Write(std::string_view ATexte) {
  FOctets.clear();
  FEncodage.Encoder(ATexte, FOctets);
  FStream.WriteBuffer(FOctets.data(), static_cast<int64_t>(FOctets.size()));
}

void TEcrivainTexte::WriteLineTampon(std::string& ALigne) {
  if (!FUtf8) {
    WriteLine(std::string_view(ALigne));
    return;
  }
  ALigne += "\r\n";
  FStream.WriteBuffer(ALigne.data(), static_cast<int64_t>(ALigne.size()));
}

void TEcrivainTexte::WriteLine(std::string_view ATexte) {
  FOctets.clear();
  FEncodage.Encoder(ATexte, FOctets);
  FEncodage.Encoder("\r\n", FOctets);
  FStream.WriteBuffer(FOctets.data(), static_cast<int64_t>(FOctets.size()));
}

// ---- Delimited lines

bool DecouperLigneDelimitee(std::string_view ALigne, std::string_view ASeparateur, std::vector<std::string>& AChamps) {
  // The strings already there are reused (their memory with them).
  size_t k = 0;
  auto suivant = [&]() -> std::string& {
    if (k < AChamps.size()) {
      std::string& champ = AChamps[k++];
      champ.clear();
      return champ;
    }
    ++k;
    return AChamps.emplace_back();
  };
  auto finir = [&](bool AOuvert) {
    AChamps.resize(k);
    return AOuvert;
  };
  if (ALigne.empty()) return finir(false);
  const size_t n = ALigne.size();
  const size_t ls = ASeparateur.size();
  const char s0 = ls > 0 ? ASeparateur[0] : '\0';
  auto separateurEn = [&](size_t i) {
    if (ls == 1) return i < n && ALigne[i] == s0;
    return ls > 0 && ALigne.compare(i, ls, ASeparateur) == 0;
  };
  // The next separator from i, or n.
  auto prochainSeparateur = [&](size_t i) {
    if (ls == 0) return n;
    if (ls == 1) {
      while (i < n && ALigne[i] != s0) ++i;
      return i;
    }
    const size_t p = ALigne.find(ASeparateur, i);
    return p == std::string_view::npos ? n : p;
  };
  size_t i = 0;
  while (true) {
    std::string& champ = suivant();
    if (i < n && ALigne[i] == '"') {
      ++i;
      bool ferme = false;
      while (i < n) {
        const size_t q = ALigne.find('"', i);
        if (q == std::string_view::npos) {
          champ.append(ALigne.substr(i));
          i = n;
          break;
        }
        champ.append(ALigne.substr(i, q - i));
        if (q + 1 < n && ALigne[q + 1] == '"') {
          champ += '"';
          i = q + 2;
          continue;
        }
        i = q + 1;
        ferme = true;
        break;
      }
      if (!ferme) return finir(true);
    } else {
      const size_t fin = prochainSeparateur(i);
      champ.assign(ALigne.substr(i, fin - i));
      i = fin;
    }
    if (i >= n) return finir(false);
    if (separateurEn(i)) {
      i += ls;
      if (i >= n) {
        suivant();
        return finir(false);
      }
      continue;
    }
    // Text after a closing quote starts a field of its own, up to the next separator.
    const size_t fin = prochainSeparateur(i);
    suivant().assign(ALigne.substr(i, fin - i));
    i = fin;
    if (i >= n) return finir(false);
    i += ls;
    if (i >= n) {
      suivant();
      return finir(false);
    }
  }
}

namespace {
// Appends a value of a delimited line, quoted when it holds the separator, a double quote, CR or LF.
void AjouterValeurDelimitee(std::string& ALigne, std::string_view AValeur, std::string_view ASeparateur) {
  // One pass for the quote, the breaks and a one-byte separator.
  const char separateur = ASeparateur.size() == 1 ? ASeparateur[0] : '"';
  bool guillemets = false;
  for (char c : AValeur)
    if (c == '"' || c == '\r' || c == '\n' || c == separateur) {
      guillemets = true;
      break;
    }
  if (!guillemets && ASeparateur.size() > 1) guillemets = AValeur.find(ASeparateur) != std::string_view::npos;
  if (!guillemets) {
    ALigne.append(AValeur);
    return;
  }
  ALigne += '"';
  for (char c : AValeur) {
    if (c == '"') ALigne += '"';
    ALigne += c;
  }
  ALigne += '"';
}
}  // namespace

std::string LigneDelimitee(const std::vector<std::string>& AValeurs, std::string_view ASeparateur) {
  if (AValeurs.size() == 1 && AValeurs[0].empty()) return "\"\"";
  std::string ligne;
  for (size_t k = 0; k < AValeurs.size(); ++k) {
    if (k > 0) ligne.append(ASeparateur);
    AjouterValeurDelimitee(ligne, AValeurs[k], ASeparateur);
  }
  return ligne;
}

std::string NomElementXml(std::string_view ANom) {
  std::string nom;
  for (char c : VersAsciiLatin(ANom)) {
    if (c == '(' || c == ')') continue;
    const bool permis =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    nom += permis ? c : '_';
  }
  if (nom.empty()) return "_";
  // A name starts with a letter or "_".
  if ((nom[0] >= '0' && nom[0] <= '9') || nom[0] == '-' || nom[0] == '.') nom[0] = '_';
  return nom;
}

// ---- Text source

TSourceImportTxt::TSourceImportTxt(char16_t ASeparateurChamps, TOptionsFormatImportExport* AOptionsFormat)
    : FSeparateur(Utf8(ASeparateurChamps)), FOptions(AOptionsFormat) {}

TSourceImportTxt::TSourceImportTxt(TStream& AStream, char16_t ASeparateurChamps, int32_t ANbLignesIgnorees,
                                   TOptionsFormatImportExport* AOptionsFormat, const TEncodage* AEncodingSiPasBOM)
    : TSourceImportTxt(ASeparateurChamps, AOptionsFormat) {
  Ouvrir(AStream, AEncodingSiPasBOM, ANbLignesIgnorees);
}

void TSourceImportTxt::Ouvrir(TStream& AStream, const TEncodage* AEncodingSiPasBOM, int32_t ANbLignesIgnorees) {
  FReader = std::make_unique<TTextStreamReader>(AStream, AEncodingSiPasBOM);
  FNombreTuple = -1;
  // Header lines the file holds are skipped whatever follows (a file of its header only gives no tuple); a count
  // beyond the file keeps its last line.
  const int32_t nbLignes = FReader->GetNbLignes();
  FNbLignesIgnorees = ANbLignesIgnorees > 0 && ANbLignesIgnorees <= nbLignes
                          ? ANbLignesIgnorees
                          : std::min(ANbLignesIgnorees, nbLignes - 1);
}

void TSourceImportTxt::SauterLignesIgnorees() {
  for (int32_t i = 0; i < FNbLignesIgnorees; ++i) FReader->LireLigne();
}

void TSourceImportTxt::InitialiserSource() {
  TChampImportExport::SetLocaleMode(1024);
  FReader->Rembobiner();
  FReader->GetNbLignes();
  FPositionSignalee = 0;
  SauterLignesIgnorees();
  FCompteur = 0;
  FColonnes.clear();
}

void TSourceImportTxt::LireEntree(std::vector<std::string>& AChamps) {
  const int32_t premiere = FReader->NumeroLigne();
  const std::string_view ligne = FReader->LireLigne();
  if (!DecouperLigneDelimitee(ligne, FSeparateur, AChamps) || FReader->Eof()) return;
  // A quoted value still open goes on over the next lines, with their own breaks.
  FTexteEntree.assign(ligne);
  int32_t derniere = premiere;
  do {
    FTexteEntree += TexteFinLigne(FReader->FinLigne(derniere));
    FTexteEntree += FReader->LireLigne();
    ++derniere;
  } while (DecouperLigneDelimitee(FTexteEntree, FSeparateur, AChamps) && !FReader->Eof());
}

void TSourceImportTxt::InitialiserCorrespondance(TCorrespondanceImport& ACorrespondance) {
  FReader->Rembobiner();
  SauterLignesIgnorees();
  if (FReader->NumeroLigne() >= FReader->GetNbLignes()) return;
  std::vector<std::string> champs;
  LireEntree(champs);
  for (size_t i = 0; i < champs.size(); ++i) {
    if (i == 0) ACorrespondance.Vider();
    const std::string nom = std::to_string(i + 1);
    FChampSource.push_back(nom);
    ACorrespondance.Associer(nom, nullptr);
  }
}

bool TSourceImportTxt::ProchainTupleImport() {
  if (FNombreTuple != -1 && FNombreTuple < FCompteur) return false;
  return FReader->NumeroLigne() < FReader->GetNbLignes();
}

void TSourceImportTxt::ImporterTuple(TCorrespondanceImport& ACorresp) {
  if (!ProchainTupleImport()) throw EExceptionImportExport(LireChaine(ImportExportTxt_RS_FinDesDonnees));
  LireEntree(FEntree);
  auto apres = [this] {
    if (FProgression) {
      const int32_t position = FReader->NumeroLigne();
      if (position > FPositionSignalee) FProgression->Progresser(static_cast<uint32_t>(position - FPositionSignalee));
      FPositionSignalee = position;
    }
    ++FCompteur;
  };
  try {
    const int32_t n = ACorresp.NbChampsSources();
    const TypeFormatImportExport format = GetOptionsFormat().TypeFormat;
    static const std::string vide;
    // Column k is named "k"; the names and where the correspondence had them are kept from one tuple to the next.
    if (FColonnes.size() < static_cast<size_t>(n)) {
      const size_t avant = FColonnes.size();
      FColonnes.resize(static_cast<size_t>(n));
      for (size_t i = avant; i < FColonnes.size(); ++i) FColonnes[i].Nom = std::to_string(i + 1);
    }
    for (int32_t i = 0; i < n; ++i) {
      const std::string& valeur = static_cast<size_t>(i) < FEntree.size() ? FEntree[static_cast<size_t>(i)] : vide;
      TColonne& colonne = FColonnes[static_cast<size_t>(i)];
      ACorresp.NotifierDonneeImport(colonne.Nom, format, valeur, colonne.Repere);
    }
  } catch (...) {
    apres();
    throw;
  }
  apres();
}

std::vector<std::string> TSourceImportTxt::GetEntreeCourante() const {
  FStrLigne = LigneDelimitee(FEntree, FSeparateur);
  return FEntree;
}

void TSourceImportTxt::CopierLignesIgnorees(TEcrivainTexte& AWriter) {
  FReader->Rembobiner();
  for (int32_t i = 0; i < FNbLignesIgnorees; ++i) AWriter.WriteLine(FReader->LireLigne());
}

TSourceImportClipboard::TSourceImportClipboard(char16_t ASeparateurChamps, int32_t ANbLignesIgnorees,
                                               TOptionsFormatImportExport* AOptionsFormat)
    : TSourceImportTxt(ASeparateurChamps, AOptionsFormat) {
  const std::u16string texte = PressePapiersRequis().LireTexte();
  for (char16_t c : texte) {
    const uint8_t octets[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
    FMemory.WriteBuffer(octets, 2);
  }
  FMemory.SetPosition(0);
  Ouvrir(FMemory, &TEncodage::Unicode(), ANbLignesIgnorees);
}

// ---- Delimited target

TCibleExportTxt::TCibleExportTxt(TStream& AStream, const TEncodage& AEncoding, char16_t ASeparateurChamps,
                                 TOptionsFormatImportExport* AOptionsFormat)
    : FStream(AStream),
      FWriter(AStream, AEncoding),
      FSeparateurChamps(ASeparateurChamps),
      FSeparateur(SeparateurUtf8(ASeparateurChamps)),
      FOptions(AOptionsFormat) {}

TCibleExportTxt::TCibleExportTxt(std::unique_ptr<TStream> AStream, const TEncodage& AEncoding,
                                 char16_t ASeparateurChamps, TOptionsFormatImportExport* AOptionsFormat)
    : FStreamPossede(std::move(AStream)),
      FStream(*FStreamPossede),
      FWriter(FStream, AEncoding),
      FSeparateurChamps(ASeparateurChamps),
      FSeparateur(SeparateurUtf8(ASeparateurChamps)),
      FOptions(AOptionsFormat) {}

void TCibleExportTxt::InitialiserCible(TCorrespondanceExport& ACorresp) {
  ACorresp.InitialiserArbre(GetOptionsFormat());
  if (!FAvecEntete) return;
  FValeurs.clear();
  ACorresp.InitialiserParcoursArbre();
  TChampExport* champ = nullptr;
  std::string nom;
  while (ACorresp.GetNextNomColonne(champ, nom)) FValeurs.push_back(nom);
  ACorresp.FinaliserParcoursArbre();
  FWriter.WriteLine(LigneDelimitee(FValeurs, FSeparateur));
}

void TCibleExportTxt::ExporterTuple(TCorrespondanceExport& ACorresp) {
  // The line is built in place, in buffers kept from one tuple to the next.
  FLigne.clear();
  ACorresp.InitialiserParcoursArbre();
  const TypeFormatImportExport format = GetOptionsFormat().TypeFormat;
  TChampExport* champ = nullptr;
  int32_t nombre = 0;
  bool dernierVide = false;
  while (true) {
    FValeur.clear();
    if (!ACorresp.GetNextDonneeExport(format, champ, FValeur)) break;
    if (nombre++ > 0) FLigne.append(FSeparateur);
    AjouterValeurDelimitee(FLigne, FValeur, FSeparateur);
    dernierVide = FValeur.empty();
  }
  ACorresp.FinaliserParcoursArbre();
  // One empty value alone is written "".
  if (nombre == 1 && dernierVide) FLigne = "\"\"";
  FWriter.WriteLineTampon(FLigne);
}

namespace {
// The clipboard is checked before anything is built.
std::unique_ptr<TStream> FluxPressePapiers() {
  PressePapiersRequis();
  return std::make_unique<TMemoryStream>();
}
}  // namespace

TCibleExportClipBoard::TCibleExportClipBoard(TOptionsFormatImportExport* AOptionsFormat)
    : TCibleExportTxt(FluxPressePapiers(), TEncodage::Unicode(), u'\t', AOptionsFormat),
      FPressePapiers(&PressePapiersRequis()) {
  SetAvecEntete(true);
}

TCibleExportClipBoard::~TCibleExportClipBoard() {
  auto* memoire = Flux().CommeMemoire();
  if (!memoire || !FPressePapiers) return;
  const int64_t taille = memoire->GetSize();
  const uint8_t* octets = memoire->Memory();
  std::u16string texte;
  for (int64_t i = 2; i + 1 < taille; i += 2)
    texte += static_cast<char16_t>(octets[i] | (static_cast<char16_t>(octets[i + 1]) << 8));
  texte += u'\0';
  try {
    FPressePapiers->EcrireTexte(texte);
  } catch (...) {
    // A destructor does not throw; the clipboard keeps its former content.
  }
}

// ---- Fixed-width target

TCibleExportTxtColonnesFixes::TCibleExportTxtColonnesFixes(TStream& AStream, const TEncodage& AEncoding,
                                                           TOptionsFormatImportExport* AOptionsFormat)
    : FWriter(AStream, AEncoding), FOptions(AOptionsFormat) {}

int32_t TCibleExportTxtColonnesFixes::GetLargeurChamp(const TChampImportExport& AChamp) const {
  for (const TChampImportExport* champ = &AChamp; champ; champ = champ->PereComposite()) {
    const std::string path = champ->GetPath();
    for (const TypeViewImportExportChampComplet& c : FTableLongueur)
      if (c.NomRef == path) return c.TailleFixe;
  }
  return -1;
}

int32_t TCibleExportTxtColonnesFixes::Largeur(const TChampImportExport* AChamp) const {
  if (!AChamp) throw EChampExportVide(std::string());
  const int32_t largeur = GetLargeurChamp(*AChamp);
  if (largeur < 0) throw EExceptionImportExport(Format(ImportExportTxt_RS_LargeurInconnue, {AChamp->GetPath()}));
  return largeur;
}

void TCibleExportTxtColonnesFixes::InitialiserCible(TCorrespondanceExport& ACorresp) {
  ACorresp.InitialiserArbre(GetOptionsFormat());
  std::string ligne;
  ACorresp.InitialiserParcoursArbre();
  TChampExport* champ = nullptr;
  std::string nom;
  while (ACorresp.GetNextNomColonne(champ, nom)) AjouterCellule(ligne, nom, Largeur(champ));
  ACorresp.FinaliserParcoursArbre();
  if (FAvecEntete) FWriter.WriteLine(ligne);
}

void TCibleExportTxtColonnesFixes::ExporterTuple(TCorrespondanceExport& ACorresp) {
  std::string ligne;
  ACorresp.InitialiserParcoursArbre();
  const TypeFormatImportExport format = GetOptionsFormat().TypeFormat;
  TChampExport* champ = nullptr;
  std::string valeur;
  while (ACorresp.GetNextDonneeExport(format, champ, valeur)) {
    AjouterCellule(ligne, valeur, Largeur(champ));
    valeur.clear();
  }
  ACorresp.FinaliserParcoursArbre();
  FWriter.WriteLine(ligne);
}

// ---- XML target

TCibleExportTxtXML::TCibleExportTxtXML(TStream& AStream, const TEncodage& AEncoding,
                                       TOptionsFormatImportExport* AOptionsFormat)
    : FWriter(AStream, AEncoding), FOptions(AOptionsFormat) {}

void TCibleExportTxtXML::InitialiserCible(TCorrespondanceExport& ACorresp) {
  ACorresp.InitialiserArbre(GetOptionsFormat());
  const TEncodage& encodage = FWriter.Encodage();
  const char* nomEncodage = "UTF-8";
  if (&encodage == &TEncodage::Unicode() || &encodage == &TEncodage::BigEndianUnicode())
    nomEncodage = "UTF-16";
  else if (&encodage == &TEncodage::Ansi())
    nomEncodage = "windows-1252";
  std::string racine = ACorresp.NomRacine();
  for (char& c : racine)
    if (c == ' ') c = '_';
  FNomRacine = NomElementXml(ACorresp.NomRacine());
  FWriter.WriteLine(std::string("<?xml version=\"1.0\" encoding=\"") + nomEncodage +
                    "\" standalone=\"yes\"?><TABLE nom=\"" + EncoderEntitesXml(SansCaracteresInterdits(racine), true) +
                    "\">");
}

void TCibleExportTxtXML::Element(TChampImportExport& AChamp, std::string& ATexte) {
  auto* champExport = dynamic_cast<TChampExport*>(&AChamp);
  const std::string nom = NomElementXml(champExport ? champExport->GetNomColonne() : AChamp.Nom());
  if (AChamp.EstComposite()) {
    ATexte += "<" + nom + ">\r\n";
    for (TChampImportExport* sous : AChamp.GetListeSousChamps()) Element(*sous, ATexte);
    ATexte += "</" + nom + ">\r\n";
    return;
  }
  std::string valeur;
  if (champExport) champExport->GetAs(valeur, GetOptionsFormat().TypeFormat);
  valeur = SansCaracteresInterdits(valeur);
  if (valeur.empty()) {
    ATexte += "<" + nom + "/>\r\n";
    return;
  }
  ATexte += "<" + nom + ">" + EncoderEntitesXml(valeur, false) + "</" + nom + ">\r\n";
}

void TCibleExportTxtXML::ExporterTuple(TCorrespondanceExport& ACorresp) {
  std::string texte = "<" + FNomRacine + " numero=\"" + std::to_string(FNumeroData) + "\">\r\n";
  ACorresp.InitialiserParcoursArbre();
  TChampExport* champ = nullptr;
  std::string nom;
  while (ACorresp.GetNextNomColonne(champ, nom)) {
    if (!champ) throw EChampExportVide(std::string());
    Element(*champ, texte);
  }
  ACorresp.FinaliserParcoursArbre();
  texte += "</" + FNomRacine + ">\r\n";
  FWriter.WriteLine(texte);
  ++FNumeroData;
}

void TCibleExportTxtXML::FinaliserCible() { FWriter.WriteLine("</TABLE>"); }

}  // namespace korvo
