// The handlers that answer a GET with the content of a file: TTraitementRequeteHttpFichier, a file on disk named by
// its descendant; TTraitementRequeteFichierHttp, the versioned web files ('E_<space>_C_<checksum>' in front of the
// path) with their cache revalidation; TTraitementRequeteFichierHttpPublie, the declared web files;
// TTraitementRequeteFichierTraduction with TFiltreRequeteFichierTraduction, a web space's translation script.
// A path taken from a URL is only ever looked up among the declared files or translations. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "http/AiguillageTraitementRequeteHttp.h"
#include "http/TraitementRequeteHttp.h"

namespace korvo {

class TDeclarationFichiersInternet;
class TGestionnaireTraductionHttp;
class TInfosPublicationFichierEspaces;

// The request headers read for revalidation.
inline constexpr int32_t EnteteRequeteIfNoneMatch = 31;

class TTraitementRequeteHttpFichier : public TTraitementRequeteHttp {
  KORVO_CLASSE(TTraitementRequeteHttpFichier, TTraitementRequeteHttp)
 public:
  // The file of CheminFichier: 404 when there is none, 304 when the client's copy is current, else its content with
  // its media type and date.
  void ComposerReponse(IConnexionHttp* aConnexion) override;

 protected:
  // The file a request names; empty: none. The base serves nothing: a descendant resolves the request inside the
  // folder it owns, never from the URL as a path.
  virtual std::string CheminFichier(IConnexionHttp* aConnexion);
  // False when If-Modified-Since is a date and the file (to the second) is not later than it.
  virtual bool EstModifieDepuis(IConnexionHttp* aConnexion, TDateTime aDateFichier);
  // The media type of an extension without its dot.
  virtual std::string TypeMime(std::string_view aExtension);
  // Forbids caching.
  virtual void ReponseCachable(IConnexionHttp* aConnexion, const std::string& aNomFichier);
};

class TTraitementRequeteFichierHttp : public TTraitementRequeteHttpFichier {
  KORVO_CLASSE(TTraitementRequeteFichierHttp, TTraitementRequeteHttpFichier)
 public:
  // The date of the program's file (milliseconds dropped) stands for every served file's.
  TTraitementRequeteFichierHttp();
  // A given date (tests).
  explicit TTraitementRequeteFichierHttp(TDateTime aDateApplication);

  // A routing URL split into the file's name ("\" separators, no leading one), its web space and the checksum of its
  // version segment. '/E_0_C_4711/script/Main.js': "script\Main.js", 0, "4711"; '/images/logo.png':
  // "images\logo.png", 0, "0". False for a version segment whose space is not a number from 0 to 255: the name is
  // then the whole URL, the space 0 and the checksum "0".
  static bool DecoderUrl(std::string_view aUrl, std::string& aNom, uint8_t& aEspace, std::string& aCRC);

  TDateTime DateApplication() const { return FDateApplication; }

 protected:
  // Scripts and style sheets read from the resources are cached for a year; anything else is not cached.
  void ReponseCachable(IConnexionHttp* aConnexion, const std::string& aNomFichier) override;
  // Whether the content must be sent, given the declared entry (or none): always when the files are read from
  // disk; when If-None-Match does not name the entry's checksum; else unless If-Modified-Since is a date not
  // earlier than the program's.
  bool DoitEnvoyer(IConnexionHttp* aConnexion, const TInfosPublicationFichierEspaces* aEntree);

  TDateTime FDateApplication;
};

// The console's default GET handler.
class TTraitementRequeteFichierHttpPublie : public TTraitementRequeteFichierHttp {
  KORVO_CLASSE(TTraitementRequeteFichierHttpPublie, TTraitementRequeteFichierHttp)
 public:
  // The declarations are borrowed (nullptr: every request answers 404).
  explicit TTraitementRequeteFichierHttpPublie(TDeclarationFichiersInternet* ADeclarationFichiers);
  TTraitementRequeteFichierHttpPublie(TDeclarationFichiersInternet* ADeclarationFichiers, TDateTime aDateApplication);

  // The address check, then the name must be a declared and published entry, else 404.
  bool Verifier(IConnexionHttp* aClient) override;
  void ComposerReponse(IConnexionHttp* aConnexion) override;

 private:
  TDeclarationFichiersInternet* FDeclarationFichiers;
};

// Serves '/E_<space>_C_<checksum>/traductions.js' while the checksum is the space's current one.
class TTraitementRequeteFichierTraduction : public TTraitementRequeteFichierHttp {
  KORVO_CLASSE(TTraitementRequeteFichierTraduction, TTraitementRequeteFichierHttp)
 public:
  // The manager is borrowed.
  explicit TTraitementRequeteFichierTraduction(TGestionnaireTraductionHttp* AGestionnaireTraductionHttp);
  TTraitementRequeteFichierTraduction(TGestionnaireTraductionHttp* AGestionnaireTraductionHttp,
                                      TDateTime aDateApplication);

  void ComposerReponse(IConnexionHttp* aConnexion) override;

 private:
  TGestionnaireTraductionHttp* FGestionnaireTraductionHttp;
};

class TFiltreRequeteFichierTraduction : public TFiltreTraitementRequeteHttp {
  KORVO_CLASSE(TFiltreRequeteFichierTraduction, TFiltreTraitementRequeteHttp)
 public:
  TFiltreRequeteFichierTraduction() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  // Exactly three "/"-separated pieces, the third "traductions.js" (exact case), the second starting with "E_" (any
  // case) and holding "_C_".
  bool EstConcernePar(const std::string& aUrl) override;
};

}  // namespace korvo
