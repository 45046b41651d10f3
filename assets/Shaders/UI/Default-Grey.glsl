// Keeps the brightness of a graphic and takes away its colour.
const vec3 kBrightness = vec3(0.299, 0.587, 0.114);

vec4 Shade() {
    vec4 texel = Sample(mainTexture, uv) * color;
    return vec4(vec3(dot(texel.rgb, kBrightness)), texel.a);
}
