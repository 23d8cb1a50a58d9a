#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"

#include "Librairies/LibrairiesKorvo/Cryptographie/ChiffrementKorvo.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {

namespace {

// The login answer's fields (code, status, user kind, user ident, connection ident), then the refusal's duration.
constexpr size_t kTailleReponseLoginAvecDuree = 3 + 4 + 4 + 4;

void EcrireVersion(TBinaryFormatter& f, const TypeNetVersion& v) {
  f.EcrireBuffer(&v.NomApplication, sizeof(v.NomApplication));
  f.EcrireLongWord(v.NoVersion);
  f.EcrireLongWord(v.NoSousVersion);
  f.EcrireLongWord(v.NoRelease);
  f.EcrireLongWord(v.NoSousRelease);
}

void LireVersion(TBinaryFormatter& f, TypeNetVersion& v) {
  f.LireBuffer(&v.NomApplication, sizeof(v.NomApplication));
  f.LireLongWord(v.NoVersion);
  f.LireLongWord(v.NoSousVersion);
  f.LireLongWord(v.NoRelease);
  f.LireLongWord(v.NoSousRelease);
}

void EcrireCredentiel(TBinaryFormatter& f, const TypeCredentiel& c) {
  f.EcrireLongWord(static_cast<uint32_t>(c.Valeur.size()));
  if (!c.Valeur.empty()) f.EcrireBuffer(c.Valeur.data(), static_cast<int32_t>(c.Valeur.size()));
  f.EcrireLongWord(c.Mode);
}

bool LireCredentiel(TBinaryFormatter& f, TypeCredentiel& c) {
  uint32_t taille = 0;
  f.LireLongWord(taille);
  if (taille > kTailleMaxCredentiel || taille > static_cast<uint64_t>(f.GetFlux()->Restant())) return false;
  c.Valeur.resize(taille);
  if (taille) f.LireBuffer(c.Valeur.data(), static_cast<int32_t>(taille));
  f.LireLongWord(c.Mode);
  return true;
}

void EcrirePaire(TBinaryFormatter& f, const TypePaireCredentiels& p) {
  EcrireCredentiel(f, p.Login);
  EcrireCredentiel(f, p.MotDePasse);
}

bool LirePaire(TBinaryFormatter& f, TypePaireCredentiels& p) {
  return LireCredentiel(f, p.Login) && LireCredentiel(f, p.MotDePasse);
}

}  // namespace

std::string TexteResultatLogin(uint8_t code) {
  static const TChaineRessource* const kTextes[] = {
      &OrdresIdentificationLogin_RS_LoginOk,
      &OrdresIdentificationLogin_RS_LoginRefuse,
      &OrdresIdentificationLogin_RS_ConnexionNonAutorisee,
      &OrdresIdentificationLogin_RS_MotDePasseIncorrect,
      &OrdresIdentificationLogin_RS_LoginInconnu,
      &OrdresIdentificationLogin_RS_LoginSansAffectation,
      &OrdresIdentificationLogin_RS_LoginDejaConnecte,
      &OrdresIdentificationLogin_RS_LimiteJetonsAtteinte,
      &OrdresIdentificationLogin_RS_ControleurInjoignable,
      &OrdresIdentificationLogin_RS_AdresseInterdite,
  };
  if (code > kDernierResultatLogin) return Format(OrdresIdentificationLogin_RS_CodeInconnu, {code});
  return LireChaine(*kTextes[code]);
}

std::string TexteResultatIdentification(uint8_t code) {
  static const TChaineRessource* const kTextes[] = {
      &OrdresIdentificationLogin_RS_IdentificationOk, &OrdresIdentificationLogin_RS_ApplicationRefusee,
      &OrdresIdentificationLogin_RS_VersionRefusee,   &OrdresIdentificationLogin_RS_GenreProcessRefuse,
      &OrdresIdentificationLogin_RS_AdresseRefusee,
  };
  if (code > kDernierResultatIdentification) return Format(OrdresIdentificationLogin_RS_CodeInconnu, {code});
  return LireChaine(*kTextes[code]);
}

std::string TexteModeLogin(uint8_t mode) {
  static const TChaineRessource* const kTextes[] = {
      &OrdresIdentificationLogin_RS_ModeModification,   &OrdresIdentificationLogin_RS_ModeModificationRestreinte,
      &OrdresIdentificationLogin_RS_ModeConsultation,   &OrdresIdentificationLogin_RS_ModeInvite,
      &OrdresIdentificationLogin_RS_ModeAdministrateur, &OrdresIdentificationLogin_RS_ModeAutomatique,
  };
  if (mode > kDernierModeLogin) return Format(OrdresIdentificationLogin_RS_ModeInconnu, {mode});
  return LireChaine(*kTextes[mode]);
}

TypeCredentiel CredentielLogin(std::string_view clair) {
  TypeCredentiel c;
  c.Mode = 1;
  if (!clair.empty()) c.Valeur = ChiffrerKorvoTexte(clair);
  return c;
}

TypeCredentiel CredentielMotDePasse(std::string_view clair) {
  TypeCredentiel c;
  if (clair.empty()) return c;
  const std::vector<uint8_t> chiffre = ChiffrerKorvoTexte(clair);
  c.Valeur.reserve(chiffre.size() + 1);
  c.Valeur.push_back(0);
  c.Valeur.insert(c.Valeur.end(), chiffre.begin(), chiffre.end());
  return c;
}

bool TexteCredentielLogin(const TypeCredentiel& credentiel, std::string& clair) {
  clair.clear();
  if (credentiel.Valeur.empty()) return true;
  return TryDechiffrerKorvoTexte(credentiel.Valeur, clair);
}

std::vector<uint8_t> EcrireIdentification(const TypeOrdreIdentification& ordre) {
  return EcrireCorpsOrdre([&](TBinaryFormatter& f) {
    f.EcrireByte(ordre.GenreProcess);
    EcrireVersion(f, ordre.Version);
    f.EcrireString(ordre.NomApplication);
    f.EcrireString(ordre.NomMachine);
    f.EcrireByte(ordre.GenreBase);
    f.EcrireString(ordre.NomBase);
    EcrireCredentiel(f, ordre.CredentielMachine);
  });
}

bool LireIdentification(std::span<const uint8_t> corps, TypeOrdreIdentification& ordre) {
  return LireCorpsOrdre(corps, [&](TBinaryFormatter& f) {
    uint8_t genre = 0, base = 0;
    f.LireByte(genre);
    LireVersion(f, ordre.Version);
    f.LireString(ordre.NomApplication);
    f.LireString(ordre.NomMachine);
    f.LireByte(base);
    f.LireString(ordre.NomBase);
    if (genre > GP_ServiceWeb || base > GBD_BaseSauvegarde ||
        ordre.NomApplication.size() > kTailleMaxNomIdentification ||
        ordre.NomMachine.size() > kTailleMaxNomIdentification || ordre.NomBase.size() > kTailleMaxNomBase)
      return false;
    ordre.GenreProcess = static_cast<TypeGenreProcess>(genre);
    ordre.GenreBase = static_cast<TypeGenreBaseDemandee>(base);
    return LireCredentiel(f, ordre.CredentielMachine);
  });
}

std::vector<uint8_t> EcrireReponseIdentification(const TypeReponseIdentification& reponse) {
  return EcrireCorpsOrdre([&](TBinaryFormatter& f) { f.EcrireByte(reponse.Code); });
}

bool LireReponseIdentification(std::span<const uint8_t> corps, TypeReponseIdentification& reponse) {
  return LireCorpsOrdre(corps, [&](TBinaryFormatter& f) {
    uint8_t code = 0;
    f.LireByte(code);
    if (code > kDernierResultatIdentification) return false;
    reponse.Code = static_cast<TypeResultatIdentification>(code);
    return true;
  });
}

std::vector<uint8_t> EcrireLogin(const TypeOrdreLogin& ordre) {
  return EcrireCorpsOrdre([&](TBinaryFormatter& f) {
    f.EcrireByte(ordre.Mode);
    EcrirePaire(f, ordre.Paire1);
    EcrirePaire(f, ordre.Paire2);
  });
}

bool LireLogin(std::span<const uint8_t> corps, TypeOrdreLogin& ordre) {
  return LireCorpsOrdre(corps, [&](TBinaryFormatter& f) {
    uint8_t mode = 0;
    f.LireByte(mode);
    if (mode > kDernierModeLogin) return false;
    ordre.Mode = static_cast<TypeModeLogin>(mode);
    return LirePaire(f, ordre.Paire1) && LirePaire(f, ordre.Paire2);
  });
}

std::vector<uint8_t> EcrireReponseLogin(const TypeReponseLogin& reponse) {
  return EcrireCorpsOrdre([&](TBinaryFormatter& f) {
    f.EcrireByte(reponse.Code);
    f.EcrireByte(reponse.Statut);
    f.EcrireByte(reponse.GenreUtilisateur);
    f.EcrireLongWord(reponse.IdentUtilisateur);
    f.EcrireLongWord(reponse.IdentConnexionServeur);
    if (reponse.DureeRefusSecondes != 0) f.EcrireLongWord(reponse.DureeRefusSecondes);
  });
}

bool LireReponseLogin(std::span<const uint8_t> corps, TypeReponseLogin& reponse) {
  return LireCorpsOrdre(corps, [&](TBinaryFormatter& f) {
    uint8_t code = 0, statut = 0;
    f.LireByte(code);
    f.LireByte(statut);
    f.LireByte(reponse.GenreUtilisateur);
    f.LireLongWord(reponse.IdentUtilisateur);
    f.LireLongWord(reponse.IdentConnexionServeur);
    reponse.DureeRefusSecondes = 0;
    if (corps.size() >= kTailleReponseLoginAvecDuree) f.LireLongWord(reponse.DureeRefusSecondes);
    if (code > kDernierResultatLogin || statut > DemandeAutomatique) return false;
    reponse.Code = static_cast<TypeResultatReponseLogin>(code);
    reponse.Statut = static_cast<TypeStatutConnection>(statut);
    return true;
  });
}

}  // namespace korvo
