// TFiltreFichiersServeurHttp: chooses the declared web files of a selection and the list that receives them. The
// base filter passes every file into a plain list.
#pragma once

#include <memory>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "http/InfosPublicationFichierServeurHttp.h"
#include "http/ListeFichiersServeurHttp.h"

namespace korvo {

class TFiltreFichiersServeurHttp : public TObjet {
  KORVO_CLASSE(TFiltreFichiersServeurHttp, TObjet)
 public:
  // A new, empty list.
  virtual std::unique_ptr<TListeFichiersServeurHttp> CreerListe();
  virtual bool Passe(TInfosPublicationFichierServeurHttp* aFichier);
};

}  // namespace korvo
