// Everything a record declaration needs: the field classes, records and messages.
#pragma once

#include "wire/map_field.h"
#include "wire/message.h"
#include "wire/number_fields.h"
#include "wire/object_field.h"
#include "wire/string_field.h"
#include "wire/vector_field.h"
