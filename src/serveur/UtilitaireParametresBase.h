// Identity cards of base files read without loading them: TUtilitaireParametresBase opens a file far enough to read
// its headers and parameter blocks (a stored base made by the given instanciator at a rank outside the list of
// loaded bases, so that neither the list nor its current rank changes); TUtilitaireParametresBaseZK answers the card
// text a planning base keeps in its properties block. LireCarteIdentiteFichierBase reads a base file's card;
// LireCarteIdentiteArchiveZip the card of a zip's base entry, extracted under the archive confinement and caps into
// the private temporary folder and removed whatever happens. Main thread only (the bases they open).
#pragma once

#include <memory>
#include <string>

#include "planning/stockage/CarteIdentiteZK.h"
#include "serveur/SupInstanciateurBaseAuxiliaire.h"

namespace korvo {

class TUtilitaireParametresBase {
 public:
  // `AInstanciateur` nil: an auxiliary-base instanciator.
  TUtilitaireParametresBase(std::string ANomFichier, IInstanciateurBase* AInstanciateur);
  virtual ~TUtilitaireParametresBase();
  TUtilitaireParametresBase(const TUtilitaireParametresBase&) = delete;
  TUtilitaireParametresBase& operator=(const TUtilitaireParametresBase&) = delete;

  // Only the headers and parameter blocks of the file; false on any failure.
  bool LireParametres();
  // Empty unless the file exists and its parameters read.
  std::string GetCarteIdentite();
  virtual std::string GetStrCarteIdentite() = 0;
  virtual bool VerifierNomBaseOriginal(const std::string& ACarte, const std::string& ANomBase) { return true; }

  const std::string& GetNomFichier() const { return FNomFichier; }
  TNetBase* GetNetBase() const { return FBase ? FBase->NetBase.get() : nullptr; }

 protected:
  TBaseXi* GetBaseXi() const { return FBase ? FBase->BaseXi.get() : nullptr; }

 private:
  std::unique_ptr<TBaseAuxiliaire> FBase;
  std::string FNomFichier;
};

class TUtilitaireParametresBaseZK : public TUtilitaireParametresBase {
 public:
  using TUtilitaireParametresBase::TUtilitaireParametresBase;
  // The card text kept in the planning base's properties block.
  std::string GetStrCarteIdentite() override;
};

// The card text of a base file (empty unless it exists and its parameters read), loaded into `ACarte` (left as it
// was when the text does not read).
std::string LireCarteIdentiteFichierBase(const std::string& AFichier, TCarteIdentiteZK& ACarte,
                                         IInstanciateurBase* AInstanciateur = nullptr);
// The card of the zip's first entry whose name ends with `AExtension` (ASCII case ignored); empty on any failure,
// a refused entry among them.
std::string LireCarteIdentiteArchiveZip(const std::string& AArchive, const std::string& AExtension,
                                        TCarteIdentiteZK& ACarte, IInstanciateurBase* AInstanciateur = nullptr);

}  // namespace korvo
