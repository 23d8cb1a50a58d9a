#include "http/offuscation/ParseurCodeJavascript.h"

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {

namespace {

bool EstBlanc(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }
bool EstGuillemet(char c) { return c == '"' || c == '\''; }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }
bool EstLettreAscii(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// Whether a "/" after this token opens a regular expression rather than dividing: after an operator or an opening
// punctuation, a keyword that takes an expression, or at the start; never after an operand, ")", "]" or "}". The token
// is the last one before, comments and blanks skipped.
bool ExpRegPossibleApres(TypeGenreTokenJs genre, const std::string& texte) {
  using G = TypeGenreTokenJs;
  switch (genre) {
    case G::FIN:
      return true;
    case G::SYMBOLE:
      return texte != ")" && texte != "]" && texte != "}" && texte != "$";
    case G::OPERATEURMUL:
      return texte != "++" && texte != "--";
    case G::IDENT:
      for (const char* motCle : {"return", "typeof", "case", "do", "else", "in", "of", "new", "delete", "void", "throw",
                                 "instanceof", "yield", "await"})
        if (texte == motCle) return true;
      return false;
    default:
      return false;
  }
}

// The accented letters of identifiers (à â ä æ ç è é ê ë ì î ï ò ô ö ù û ü, then œ), by their UTF-8 bytes.
bool EstLettreAccentuee(unsigned char c1, unsigned char c2) {
  constexpr std::string_view SecondsOctets = "\xA0\xA2\xA4\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAE\xAF\xB2\xB4\xB6\xB9\xBB\xBC";
  if (c1 == 0xC5) return c2 == 0x93;
  return c1 == 0xC3 && SecondsOctets.find(static_cast<char>(c2)) != std::string_view::npos;
}

constexpr std::string_view OperateursTrois[] = {"!==", "===", ">>>"};
constexpr std::string_view OperateursDeux[] = {
    "+=", "-=", "*=", "/=", "%=", "++", "--", "==", "!=", "<=", ">=", "||", "&&", "<<", ">>"};

}  // namespace

// ---- TSmartBufferJs ----

void TSmartBufferJs::Changement() {
  FModifie = true;
  if (FParseur) {
    FParseur->FLastLigne = -1;
    FParseur->FBufferCount = Count();
  }
}

int32_t TSmartBufferJs::Add(std::string valeur) {
  const int32_t index = TKvStringList::Add(std::move(valeur));
  Changement();
  return index;
}

void TSmartBufferJs::Insert(int32_t index, std::string valeur) {
  TKvStringList::Insert(index, std::move(valeur));
  Changement();
}

void TSmartBufferJs::Delete(int32_t index) {
  TKvStringList::Delete(index);
  Changement();
}

void TSmartBufferJs::SetStrings(int32_t index, std::string valeur) {
  TKvStringList::SetStrings(index, std::move(valeur));
  Changement();
}

void TSmartBufferJs::Clear() {
  TKvStringList::Clear();
  Changement();
}

void TSmartBufferJs::SetText(std::string_view texte) {
  TKvStringList::SetText(texte);
  Changement();
}

void TSmartBufferJs::LoadFromString(std::string_view texte) { SetText(texte); }

void TSmartBufferJs::LoadFromStream(TStream& AStream, const TEncodage& ADefaut) {
  const int64_t taille = AStream.Restant();
  std::string octets(static_cast<size_t>(taille), '\0');
  if (taille > 0) AStream.ReadBuffer(octets.data(), taille);
  const TEncodage* encodage = nullptr;
  const size_t marque = DetecterEncodage(octets, encodage, ADefaut);
  FEncodageOrigine = encodage;
  SetText(encodage->Decoder(reinterpret_cast<const uint8_t*>(octets.data()) + marque, octets.size() - marque));
}

void TSmartBufferJs::LoadFromFile(const std::string& ANomFichier, const TEncodage& ADefaut) {
  TFileStream fichier(TPath::VersLocal(ANomFichier), TModeFichier::Lecture);
  LoadFromStream(fichier, ADefaut);
}

// ---- TParseurCodeJs ----

TParseurCodeJs::TParseurCodeJs(bool AllouerContexte) {
  if (AllouerContexte) {
    FContextePropre = std::make_unique<TContexteParseurJs>();
    FContexte = FContextePropre.get();
  }
}

TParseurCodeJs::~TParseurCodeJs() = default;

void TParseurCodeJs::NouveauBuffer() {
  FBuffer = std::make_unique<TSmartBufferJs>(this);
  FLastLigne = -1;
  FBufferCount = 0;
}

void TParseurCodeJs::SetFichier(const std::string& ANomFichier, TStream* AStream) {
  if (FContexte) FContexte->FNomFichier = ANomFichier;
  NouveauBuffer();
  if (AStream)
    FBuffer->LoadFromStream(*AStream, TEncodage::UTF8());
  else
    FBuffer->LoadFromFile(ANomFichier, TEncodage::UTF8());
  if (FContexte) {
    FContexte->FLigne = 0;
    FContexte->FColonne = 1;
  }
}

void TParseurCodeJs::SetChaine(std::string_view AChaine) {
  if (FContexte) FContexte->FNomFichier = NomFichierEnChaine;
  NouveauBuffer();
  FBuffer->LoadFromString(AChaine);
  if (FContexte) {
    FContexte->FLigne = 0;
    FContexte->FColonne = 1;
  }
}

bool TParseurCodeJs::AllerAuDebut() {
  if (!FBuffer || !FContexte) return false;
  FContexte->FLigne = 0;
  FContexte->FColonne = 1;
  FContexte->FToken.clear();
  FContexte->FGenreToken = TypeGenreTokenJs::FIN;
  return Avancer();
}

std::unique_ptr<TContexteParseurJs> TParseurCodeJs::ContexteCourant() { return std::make_unique<TContexteParseurJs>(); }

void TParseurCodeJs::SauverContexte(TContexteParseurJs& AContexte) const {
  if (FContexte) FContexte->Copier(AContexte);
}

void TParseurCodeJs::RestaurerContexte(const TContexteParseurJs& AContexte) {
  if (!FContexte) return;
  if (AContexte.FNomFichier != FContexte->FNomFichier && AContexte.FNomFichier != NomFichierEnChaine)
    SetFichier(AContexte.FNomFichier, nullptr);
  AContexte.Copier(*FContexte);
}

void TParseurCodeJs::SetContexte(TContexteParseurJs* AContexte) {
  FContextePropre.reset();
  FContexte = AContexte;
}

const TEncodage* TParseurCodeJs::EncodageOrigine() const { return FBuffer ? FBuffer->EncodageOrigine() : nullptr; }

bool TParseurCodeJs::EstPremierDeLigne() const {
  if (!FContexte) return false;
  return static_cast<int64_t>(FContexte->FToken.size() + FPreToken.size()) >= FContexte->FColonne - 1;
}

std::string TParseurCodeJs::NomFichier() const { return FContexte ? FContexte->FNomFichier : std::string(); }
int32_t TParseurCodeJs::LigneCourante() const { return FContexte ? FContexte->FLigne : 0; }
int32_t TParseurCodeJs::ColonneCourante() const { return FContexte ? FContexte->FColonne : 0; }
std::string TParseurCodeJs::Token() const { return FContexte ? FContexte->FToken : std::string(); }
TypeGenreTokenJs TParseurCodeJs::GenreToken() const {
  return FContexte ? FContexte->FGenreToken : TypeGenreTokenJs::FIN;
}

bool TParseurCodeJs::ChargerLigne(int32_t ALigne) {
  if (!FBuffer || ALigne < 0 || ALigne >= FBufferCount) return false;
  if (ALigne != FLastLigne) {
    FBufferLigne = FBuffer->Strings(ALigne);
    FLengthBufferLigne = static_cast<int32_t>(FBufferLigne.size());
    FLastLigne = ALigne;
  }
  return true;
}

char TParseurCodeJs::Caractere(int32_t AColonne) const {
  return AColonne >= 1 && AColonne <= FLengthBufferLigne ? FBufferLigne[static_cast<size_t>(AColonne - 1)] : '\n';
}

bool TParseurCodeJs::Avancer() {
  if (!FContexte) return false;
  if (FContexte->FGenreToken != TypeGenreTokenJs::COMMENTAIRE && FContexte->FGenreToken != TypeGenreTokenJs::VIDE) {
    FContexte->FGenreSignificatif = FContexte->FGenreToken;
    FContexte->FTokenSignificatif = std::move(FContexte->FToken);
  }
  FContexte->FToken.clear();
  FContexte->FGenreToken = TypeGenreTokenJs::FIN;
  FPreToken.clear();
  FNbPreLignes = 0;
  if (!ChargerLigne(FContexte->FLigne)) return false;
  return LireToken(FContexte->FGenreSignificatif, FContexte->FTokenSignificatif);
}

bool TParseurCodeJs::LireToken(TypeGenreTokenJs APrecedentGenre, const std::string& APrecedent) {
  enum class TOuvert { Aucun, Chaine, Commentaire, ExpReg };
  TOuvert ouvert = TOuvert::Aucun;
  char guillemet = 0;
  bool echappe = false, dansClasse = false;  // in a regular expression: after "\\", between "[" and "]"
  std::string& token = FContexte->FToken;
  int32_t& col = FContexte->FColonne;
  TypeGenreTokenJs genre = TypeGenreTokenJs::FIN;
  if (col < 1) col = 1;  // a context set from outside

  while (genre == TypeGenreTokenJs::FIN) {
    if (col > FLengthBufferLigne) {
      if (ouvert == TOuvert::Aucun && (!FPreToken.empty() || FNbPreLignes > 0)) {
        genre = TypeGenreTokenJs::VIDE;
        break;
      }
      ++FContexte->FLigne;
      col = 1;
      // An open token runs to the end of the text: it is not returned.
      if (!ChargerLigne(FContexte->FLigne)) return false;
      if (ouvert != TOuvert::Aucun)
        token += "\r\n";
      else
        ++FNbPreLignes;
      continue;
    }
    const char c = FBufferLigne[static_cast<size_t>(col - 1)];
    const char suivant = Caractere(col + 1);

    switch (ouvert) {
      case TOuvert::Commentaire:
        if (c == '*' && suivant == '/') {
          token += "*/";
          col += 2;
          genre = TypeGenreTokenJs::COMMENTAIRE;
        } else {
          token += c;
          ++col;
        }
        continue;
      case TOuvert::ExpReg:
        token += c;
        ++col;
        if (echappe)
          echappe = false;
        else if (c == '\\')
          echappe = true;
        else if (c == '[')
          dansClasse = true;
        else if (c == ']')
          dansClasse = false;
        else if (c == '/' && !dansClasse)
          genre = TypeGenreTokenJs::EXPREG;
        continue;
      case TOuvert::Chaine:
        token += c;
        if (c == '\\' && Caractere(col - 1) != '\\' && EstGuillemet(suivant)) {
          token += suivant;
          col += 2;
        } else {
          ++col;
          if (c == guillemet) genre = TypeGenreTokenJs::CHAINE;
        }
        continue;
      case TOuvert::Aucun:
        break;
    }

    if (EstBlanc(c)) {
      FPreToken += c;
      ++col;
      continue;
    }
    if (EstGuillemet(c)) {
      token = c;
      guillemet = c;
      ouvert = TOuvert::Chaine;
      ++col;
      continue;
    }
    if (c == '/') {
      if (suivant == '/') {
        token = FBufferLigne.substr(static_cast<size_t>(col - 1));
        col = FLengthBufferLigne + 1;
        genre = TypeGenreTokenJs::COMMENTAIRE;
        continue;
      }
      if (suivant == '*') {
        token = "/*";
        col += 2;
        ouvert = TOuvert::Commentaire;
        continue;
      }
      if (ExpRegPossibleApres(APrecedentGenre, APrecedent)) {
        token = "/";
        ++col;
        ouvert = TOuvert::ExpReg;
        continue;
      }
    }

    // The length of a letter at a column (0 when none).
    const auto lettre = [this](int32_t colonne) -> int32_t {
      const char x = Caractere(colonne);
      if (EstLettreAscii(x)) return 1;
      return EstLettreAccentuee(static_cast<unsigned char>(x), static_cast<unsigned char>(Caractere(colonne + 1))) ? 2
                                                                                                                   : 0;
    };
    if (int32_t n = lettre(col); n > 0) {
      do {
        token.append(FBufferLigne, static_cast<size_t>(col - 1), static_cast<size_t>(n));
        col += n;
        n = EstChiffre(Caractere(col)) ? 1 : lettre(col);
      } while (n > 0);
      genre = TypeGenreTokenJs::IDENT;
      continue;
    }

    if (EstChiffre(c)) {
      std::string_view acceptes = "0123456789.";
      token = c;
      ++col;
      if (c == '0' && Caractere(col) == 'x') {
        token += 'x';
        ++col;
        acceptes = "0123456789.ABCDEFGHabcdefgh";
      }
      const auto prendre = [&] {
        for (char d = Caractere(col); d != '\n' && acceptes.find(d) != std::string_view::npos; d = Caractere(col)) {
          if (d == '.' && Caractere(col + 1) == '.') break;  // 1..2 reads 1
          token += d;
          ++col;
        }
      };
      prendre();
      if (const char e = Caractere(col); e == 'E' || e == 'e') {
        token += e;
        ++col;
        if (const char s = Caractere(col); EstChiffre(s) || s == '+' || s == '-') {
          token += s;
          ++col;
          prendre();
        }
      }
      genre = TypeGenreTokenJs::NOMBRE;
      continue;
    }

    const std::string_view reste = std::string_view(FBufferLigne).substr(static_cast<size_t>(col - 1));
    int32_t longueur = 0;
    for (std::string_view op : OperateursTrois)
      if (reste.starts_with(op)) longueur = 3;
    if (longueur == 0)
      for (std::string_view op : OperateursDeux)
        if (reste.starts_with(op)) longueur = 2;
    if (longueur > 0) {
      token.assign(reste.substr(0, static_cast<size_t>(longueur)));
      col += longueur;
      genre = TypeGenreTokenJs::OPERATEURMUL;
      continue;
    }
    // Any other character is a symbol: a whole UTF-8 sequence when well formed, else one byte.
    longueur = 1;
    const auto tete = static_cast<unsigned char>(c);
    const int32_t attendus = tete >= 0xF0 && tete < 0xF8 ? 3 : tete >= 0xE0 ? 2 : tete >= 0xC0 ? 1 : 0;
    if (tete < 0xF8) {
      int32_t suite = 0;
      while (suite < attendus && (static_cast<unsigned char>(Caractere(col + 1 + suite)) & 0xC0) == 0x80) ++suite;
      if (suite == attendus) longueur += attendus;
    }
    token.assign(reste.substr(0, static_cast<size_t>(longueur)));
    col += longueur;
    genre = TypeGenreTokenJs::SYMBOLE;
  }
  FContexte->FGenreToken = genre;
  return true;
}

}  // namespace korvo
